// What only shows the state of the pizza: the dough's skin, and toppings that cook with it.
#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"
#include "Scripts/toys/surface/pizza/CondimentiPizza.h"
#include "Scripts/toys/surface/pizza/PastaPizza.h"

namespace Toys::Pizza {

/// Stretches a smooth skin over the dough's bones: a crust along the ring, a dome as high as the
/// middle bone, and a dent under the finger. A vertex's u is its distance from the rim.
class PellePasta : public Component {
public:
    /// Of the spread base.
    static constexpr float spessore = 0.15f;

    Handle<PastaPizza> pasta;
    MeshPtr mesh = Mesh::Create();
    /// Of the collider that takes the skin's shape once the kneading is over, so that a topping
    /// rests on the crust where it is dropped, and not sunk in it. It is alone on the layer.
    int layerSuperficie = 0;
    Handle<MeshCollider> superficie;

    void OnKeep(Tocco& tocco);
    /// The height of the skin under a point, in the world; none beyond the dough.
    std::optional<float> AltezzaSotto(Vec3 punto) const;

private:
    void OnLateFrame() override;

    /// The mean radius of the bones within about `apertura` degrees of a direction.
    float RaggioVerso(float gradi, float apertura) const;
    void Modella();
    /// The skin in fewer triangles, for the collider.
    MeshData Sagoma() const;

    Vec2 dito;
    bool premuta = false;
    /// The dent's depth, 0..1.
    float impronta = 0;
    /// The spread that the mesh shows; below 0 when it is out of date.
    float stesuraMostrata = -1;
    /// How far the baking that it shows has gone, 0..1.
    float cotturaMostrata = 0;
    /// The collider is older than the mesh.
    bool superficieVecchia = true;
};

/// Browns the toppings along with the pizza, melts the mozzarella and lets the heaps sink.
class CotturaCondimenti : public Component {
public:
    struct Mozzarella {
        Handle<Object> fetta;
        /// A brush that paints the melted cheese into the pizza's mask.
        Handle<Object> pozza;
    };

    Handle<CondimentiPizza> condimenti;
    Handle<PellePasta> pelle;
    MaterialPtr materialePizza;
    std::vector<MaterialPtr> materiali;
    std::vector<Mozzarella> mozzarelle;

private:
    void OnLateFrame() override;

    float cotturaMostrata = 0;
};

}  // namespace Toys::Pizza
