// The helper library and its records in one include, with the engine's basics. For toys.
#pragma once

#include "Engine/platform/Log.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Colori.h"
#include "MirvoFramework/core/Corpi.h"
#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/core/Eventi.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/Liste.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/core/ParametriAnimazione.h"
#include "MirvoFramework/core/RandomizerNonRipete.h"
#include "MirvoFramework/core/Vettori.h"
