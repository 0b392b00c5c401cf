#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"

namespace Toys::Bambu {

using namespace Engine;

/// Turns the flat world's gravity with the device, so that the canes hang towards the ground
/// however it is held.
class GestoreBamboo : public Component {
public:
    /// Gravity for each g of the device's acceleration; 9.81 makes it the world's own.
    float gravita = 9.81f;

private:
    void OnFrame() override;
};

/// One hanging cane, which knocks when it meets another: the harder, the louder.
class CannaBamboo : public ContactListener {
public:
    /// Of the knock's pitch, either way; 0.28 is about a third of a tone.
    float randomPitch = 0.28f;
    /// The least speed of impact that sounds, in units a second; about 0.4.
    float sogliaRumore = 0;
    /// Multiplies the volume, which is the impact speed over 5.
    float modificatoreVolume = 1;
    Clips suono;

private:
    void OnContactBegin2D(const Contact2D& urto) override;
};

}  // namespace Toys::Bambu
