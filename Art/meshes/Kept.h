#pragma once

#include <functional>
#include <source_location>
#include <string_view>

#include "Engine/render/MeshData.h"

namespace Art::Shapes {

using namespace Engine;

/// A copy of what `make` returned when this source file last asked for `name`, so that a slow mesh
/// is made once and not at every visit. Whatever `make` depends on belongs in the name. Beyond
/// `keptBytesLimit`, the meshes unused for longest are forgotten.
MeshData Kept(std::string_view name, const std::function<MeshData()>& make,
              std::source_location from = std::source_location::current());

inline constexpr size_t keptBytesLimit = 32 << 20;

}  // namespace Art::Shapes
