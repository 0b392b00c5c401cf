#pragma once

#include "Engine/scene/Object.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"

namespace MirvoFramework {

/// A sphere inside which shakers tremble, the more the nearer they are to its centre.
class VolumeShaker : public Component {
public:
    enum class TipoNotificaRegister { OnStart, OnEnable, OnAwake, Manuale };
    enum class TipoNotificaUnregister { OnDestroy, OnDisable, Manuale };

    bool attivo = true;
    /// 0..1.
    float intensitaAlCentro = 0.5f;
    /// Strength by distance over radius.
    Curve curvaFalloff = CurvaAnimazione::LogaritmicaInversa();
    /// World units.
    float raggio = 10;
    /// Announces itself to the shakers in `Observer` mode, at the two moments below.
    bool mandaEventiObserver = false;
    TipoNotificaRegister notificaRegister = TipoNotificaRegister::OnStart;
    TipoNotificaUnregister notificaUnregister = TipoNotificaUnregister::OnDestroy;

    void RegistraVolume();
    void UnregistraVolume();
    /// 0 outside the sphere, and while the volume is off, disabled or inactive.
    float IntensitaIn(Vec3 punto) const;

private:
    void OnCreate() override { Notifica(TipoNotificaRegister::OnAwake); }
    void OnEnable() override { Notifica(TipoNotificaRegister::OnEnable); }
    void OnStart() override { Notifica(TipoNotificaRegister::OnStart); }
    void OnDisable() override { Notifica(TipoNotificaUnregister::OnDisable); }
    void OnDestroy() override { Notifica(TipoNotificaUnregister::OnDestroy); }

    void Notifica(TipoNotificaRegister momento);
    void Notifica(TipoNotificaUnregister momento);
};

}  // namespace MirvoFramework
