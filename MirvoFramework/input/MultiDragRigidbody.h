// One of these, anywhere in a scene, lets each finger pull any loose body about by a spring.
#pragma once

#include "Engine/physics/Joint.h"
#include "MirvoFramework/input/Draggable.h"

namespace MirvoFramework {

/// What the three kinds share: an unseen dragger for each finger, tied to what the finger grabs.
class MultiDragRigidbody : public Component {
public:
    /// Only fingers with a lower id drag.
    int maxTouch = 2;
    /// The spring's length, in world units.
    float distance = 0.2f;
    /// In 3D these two are the spring's damping and stiffness.
    float dampingRatio = 1;
    float frequency = 1.8f;
    /// The body's drags while it is held.
    float linearDrag = 1;
    float angularDrag = 5;
    /// Ties the spring to the centre of mass instead of the touched point.
    bool centerOfMass = false;

protected:
    struct Colpo {
        Handle<BodyBase> corpo;
        Vec3 punto;
    };

private:
    struct Dragger {
        Handle<Joint> molla;
        /// None while the finger holds nothing.
        Handle<BodyBase> corpo;
        Draggable::OpzioniRigidbody daRipristinare{0, 0};
        /// How far along the finger's ray the dragger is.
        float length = 0;
    };

    virtual Joint& AggiungiMolla(Object& dragger) const = 0;
    virtual void RegolaMolla(Joint& molla) const = 0;
    virtual Colpo Cerca(const Ray& raggio) const = 0;
    /// The drags to give the body when it is let go.
    virtual Draggable::OpzioniRigidbody DragARiposo(const BodyBase& corpo) const;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void Prendi(Dragger& dragger, const Ray& raggio);
    void Lascia(Dragger& dragger);
    const Dragger* ChiTiene(Handle<BodyBase> corpo) const;

    std::vector<Dragger> draggers;
    Handle<Camera> teleCamera;
};

class MultiDragRigidbody3D : public MultiDragRigidbody {
public:
    LayerMask layerMask = 0;

private:
    Joint& AggiungiMolla(Object& dragger) const override;
    void RegolaMolla(Joint& molla) const override;
    Colpo Cerca(const Ray& raggio) const override;
};

/// What the two flat kinds share.
class MultiDragRigidbodyPiatto : public MultiDragRigidbody {
public:
    /// On release the body gets the two values below, instead of those it had.
    bool forzaValoriDrag = false;
    float dragNormale = 0;
    float angularDragNormale = 0;

protected:
    static Colpo CercaSu(const Ray& raggio, float lunghezza, LayerMask layers);

private:
    Joint& AggiungiMolla(Object& dragger) const override;
    void RegolaMolla(Joint& molla) const override;
    Draggable::OpzioniRigidbody DragARiposo(const BodyBase& corpo) const override;
};

class MultiDragRigidbody2D : public MultiDragRigidbodyPiatto {
public:
    /// The number of one layer, not a set.
    int layerMask = 0;

private:
    Colpo Cerca(const Ray& raggio) const override {
        return CercaSu(raggio, infinity, LayerBit(layerMask));
    }
};

class MultiDragRigidbody2DNuovo : public MultiDragRigidbodyPiatto {
public:
    LayerMask layerMask = 0;
    float lunghezzaRaycast = 100;

private:
    Colpo Cerca(const Ray& raggio) const override {
        return CercaSu(raggio, lunghezzaRaycast, layerMask);
    }
};

}  // namespace MirvoFramework
