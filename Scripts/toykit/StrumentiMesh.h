// Components that make or alter the geometry of their object. None edits a mesh that is shared.
#pragma once

#include "Engine/render/LineRenderer.h"
#include "Engine/render/MeshRenderer.h"

namespace ToyKit {

using namespace Engine;

/// Gives every vertex of a mesh one colour.
class ImpostaVertexColor : public Component {
public:
    Handle<MeshRenderer> meshFilter;
    Color colore;
    bool onStart = true;

    void Colora();

private:
    void OnReset() override;
    void OnStart() override;
};

/// Draws a convex polygon as a fan of triangles, centred on its object.
class PlaneFromPoly : public Component {
public:
    MaterialPtr mat;
    /// In order round the polygon, clockwise to face -z. Building the mesh sets each z to 0.
    std::vector<Vec3> poly;

    void CreaMesh();
    void AssegnaVertici(std::vector<Vec3> vertici);
    Vec3 FindCenter() const;
    /// 0..1 across the rectangle that holds the points.
    static std::vector<Vec2> BuildUVs(const std::vector<Vec3>& vertici);

private:
    void OnStart() override { CreaMesh(); }

    Handle<MeshRenderer> rend;
};

/// Gives its object a mirrored copy of a mesh.
class FlipMesh : public Component {
public:
    MeshPtr meshOriginale;
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;
    /// Reverses the triangles once more at the end.
    bool flipNormals = false;
    Handle<MeshRenderer> meshFilter;
    /// The copy.
    MeshPtr mesh;

    void FlipCompleto();
    void AggiornaMesh() { FlipCompleto(); }
    /// Mirrors the copy; its faces and normals still point outwards.
    void Flip();
    void FlipNormals();
    void EliminaScript() { Destroy(); }

private:
    void OnReset() override;
};

/// Shifts all the points of a line.
class MuoviLineRenderer : public Component {
public:
    Vec3 offset;
    Handle<LineRenderer> lineRenderer;

    void Muovi();

private:
    void OnReset() override;
};

}  // namespace ToyKit
