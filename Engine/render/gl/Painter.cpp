/*
 * Draws a list with one instanced call for each run of neighbours that are alike. Paint queues the
 * entries that its purpose needs, writes the clips' shapes and then the queue into one instance
 * buffer, and walks the queue run by run. Clip, program and state are set from the first entry of
 * a run, so whatever they depend on must be part of BatchOf. The limit set by LimitTo outlives a
 * Paint and narrows each clip until it is set again.
 */
#include "Engine/render/gl/Painter.h"

#include <unordered_map>

#include "Engine/scene/Time.h"

namespace Engine::Gl {
namespace {

using Entry = DrawList::Entry;

/// What differs between the copies of one instanced draw; it mirrors `shaders/vertex.glsl`.
struct Instance {
    // The top three rows of the matrix: the last row of an affine one is 0, 0, 0, 1 and is not
    // sent. The struct must stay made of whole Vec4s, since DrawInstances makes one attribute of
    // each.
    Vec4 rows[3];
    Color tint;
    Vec4 uv;
    Vec4 custom;
};
constexpr GLuint firstInstanceAttribute = 5;
constexpr int trianglesPerFlush = 4000;

struct Queued {
    const Entry* entry;
    /// Equal for entries that can be one draw call.
    uint64_t batch;
    /// Orders the opaque batches.
    float depth = 0;
    // Tells apart batches of equal depth, so that sorting does not mix their entries.
    int arrival = 0;
};

struct SharedBuffers {
    Name instances;
    Name frame;
    Name noAttributes;
};

std::optional<Rect> limit;

SharedBuffers& Buffers() {
    static SharedBuffers buffers = [] {
        const OwnObjects own;
        return SharedBuffers{Name(Name::Kind::Buffer), Name(Name::Kind::Buffer),
                             Name(Name::Kind::VertexArray)};
    }();
    return buffers;
}

// A negative determinant turns the winding of triangles round, so SetState must turn the front
// face too. That is set once for a run, which is why BatchOf includes it.
bool IsMirrored(const Mat4& m) {
    return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0;
}
bool IsSolid(const Material& material) {
    return material.state.blend == Blend::Opaque && material.state.depthTest;
}

uint64_t BatchOf(const Entry& entry) {
    const Draw& draw = entry.draw;
    return Hash()
        .Add(draw.mesh, draw.section, draw.material->BatchKey(), draw.texture, entry.clip,
             entry.placement.receivesShadow, IsMirrored(draw.matrix))
        .Value();
}

/// Solid batches go from near to far by their far side, so that large backdrops come last and are
/// shaded only where they show.
void SortSolid(std::vector<Queued>& queue) {
    std::unordered_map<uint64_t, std::pair<float, int>> batches;
    for (const Queued& item : queue) {
        const DrawList::Placement& placement = item.entry->placement;
        // Numbers a batch that is new; for one already in the map try_emplace leaves the old
        // number.
        const int arrival = static_cast<int>(batches.size());
        float& depth = batches.try_emplace(item.batch, infinity, arrival).first->second.first;
        // A batch is as near as its nearest far side. Entries at distances 2 and 8 with radius 1
        // give 3; a backdrop at 20 with radius 50 gives 70 and is drawn later.
        depth = std::min(depth, placement.distance + placement.radius);
    }
    for (Queued& item : queue) std::tie(item.depth, item.arrival) = batches[item.batch];
    // Decals follow the other solid draws, because the surfaces they lie on must have written
    // their depth first.
    std::ranges::stable_sort(queue, {}, [](const Queued& item) {
        return std::tuple(item.entry->draw.material->state.decal, item.depth, item.arrival);
    });
}

std::vector<Queued> Order(const DrawList& list, Purpose purpose) {
    std::vector<Queued> solid, layered;
    for (const Entry& entry : list.entries) {
        const bool shadow = purpose == Purpose::ShadowMap;
        if (shadow ? !entry.placement.castsShadow : !entry.placement.visible) continue;
        // For a shadow map even blended casters are solid, since only depth counts. In the overlay
        // nothing is, so layer and order hold for opaque draws too.
        const bool isSolid =
            shadow || (purpose != Purpose::Overlay && IsSolid(*entry.draw.material));
        (isSolid ? solid : layered).push_back({&entry, BatchOf(entry)});
    }
    SortSolid(solid);
    // Within the same layer and order, far things come first so that nearer ones blend over them.
    // Batches are not gathered here, as that would break the order: only neighbours that happen to
    // match share a call.
    std::ranges::stable_sort(layered, {}, [](const Queued& item) {
        const DrawList::Placement& placement = item.entry->placement;
        return std::tuple(placement.layer, placement.order, -placement.distance);
    });
    solid.insert(solid.end(), layered.begin(), layered.end());
    return solid;
}

Instance InstanceOf(const Mat4& matrix, Color tint, const Rect& uv, Vec4 custom) {
    const Mat4 rows = glm::transpose(matrix);
    // The size of the uv rectangle comes before its corner, as a scale and an offset: from (0.25,
    // 0.5) to (0.75, 1) is sent as (0.5, 0.5, 0.25, 0.5).
    return {{rows[0], rows[1], rows[2]}, tint, Vec4(uv.Size(), uv.min), custom};
}

void Upload(const FrameUniforms& frame) {
    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, Buffers().frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Shaders write premultiplied colour.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque && blend != Blend::Replace);
    glBlendEquation(blend == Blend::Lighten ? GL_MAX : GL_FUNC_ADD);
    // Colour becomes source times target, so 0.5 over 0.8 gives 0.4, while the target keeps its
    // alpha.
    if (blend == Blend::Multiply)
        return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetState(const Draw& draw, Purpose purpose) {
    const Material::State& state = draw.material->state;
    const bool shadow = purpose == Purpose::ShadowMap;
    SetBlend(shadow ? Blend::Opaque : state.blend);
    Switch(GL_DEPTH_TEST, shadow || (state.depthTest && purpose != Purpose::Overlay));
    glDepthFunc(GL_LEQUAL);
    // Blended draws are tested against depth but leave none, so they do not hide what is drawn
    // after them. With the depth test off nothing is written, whatever the mask.
    glDepthMask(shadow || state.blend == Blend::Opaque);
    Switch(GL_CULL_FACE, !state.twoSided);
    glFrontFace(IsMirrored(draw.matrix) ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
    glPolygonOffset(-1, -4);
}

/// So rough that its reflection is only an even veil, which need not be worked out.
bool IsMatte(const Material& material) {
    return material.GetFloat(Property::roughness) >= 0.75f &&
           material.GetFloat(Property::metal) == 0 && !material.GetShader().changesGloss;
}

int FeaturesOf(const Entry& entry, Purpose purpose) {
    const Material& material = *entry.draw.material;
    const bool cutOut = material.GetFloat(Property::cutoff) > 0;
    const bool textured = entry.draw.texture || material.GetTexture(Property::texture);
    int features = (cutOut ? Program::cutOut : 0) | (textured ? Program::textured : 0);
    // A caster needs its texture only to cut holes. Without a cutoff it drops that feature, so
    // textured and plain casters of a shader can share a program.
    if (purpose == Purpose::ShadowMap) return Program::depthOnly | (cutOut ? features : 0);
    if (material.state.blend != Blend::Opaque) features |= Program::blended;
    if (material.state.blend == Blend::Multiply) features |= Program::multiplied;
    if (IsMatte(material)) features |= Program::matte;
    if (purpose == Purpose::ShadowedScene && entry.placement.receivesShadow &&
        material.GetShader().kind == Shader::Kind::Lit) {
        features |= Program::shadowed;
    }
    return features;
}

void DrawInstances(const Mesh& mesh, int section, size_t firstInstance, size_t count) {
    mesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, Buffers().instances);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        // OpenGL ES 3.0 has no call that takes a first instance, so the pointers themselves start
        // there. They go into the vertex array bound at this moment, so the mesh must be bound
        // before.
        const size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        glEnableVertexAttribArray(firstInstanceAttribute + i);
        glVertexAttribDivisor(firstInstanceAttribute + i, 1);
        glVertexAttribPointer(firstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));
    }
    const MeshData& data = mesh.Data();
    // `sectionStarts` leaves out section 0, which starts at 0. With starts {300, 900} and 1200
    // indices, section 1 is 300 to 900, or 200 triangles, and section 2 runs to 1200.
    const size_t first = section > 0 ? data.sectionStarts[section - 1] : 0;
    const size_t end =
        section + 1 < mesh.SectionCount() ? data.sectionStarts[section] : data.indices.size();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(uint32_t)),
                            static_cast<GLsizei>(count));
    ++Statistics().drawCalls;
    Statistics().triangles += static_cast<int>((end - first) / 3 * count);
}

/// The pixels that a clip covers, if it is a plain upright rectangle that the scissor can serve.
std::optional<Rect> AsScissor(const Clip& clip, const DrawList::View& view) {
    const Mat4 m = view.matrix * clip.matrix;
    // Zero only if the axes stay upright on screen and w is the same all over the shape.
    // Otherwise, as with a textured or inverted clip, the stencil has to do it.
    const float skew = std::abs(m[0].y) + std::abs(m[1].x) + std::abs(m[0].w) + std::abs(m[1].w);
    if (clip.texture || clip.inverted || skew > 1e-6f || m[3].w <= 0) return std::nullopt;
    const Vec2 halfScreen = Vec2(view.pixelSize) / 2.0f;
    return Rect::Around((Vec2(m[3]) / m[3].w + 1.0f) * halfScreen,
                        glm::abs(Vec2(m[0].x, m[1].y)) / m[3].w * halfScreen);
}

/// Counts the stencil up inside each shape, so that only pixels inside all of them reach the top.
void WriteStencil(const DrawList& list, const std::vector<int>& shapes) {
    static const Material cutter = Material(Shader::Unlit()).Set(Property::cutoff, 0.5f);
    GLint level = 1;
    glClearBufferiv(GL_STENCIL, 0, &level);
    glColorMask(false, false, false, false);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const int index : shapes) {
        const Clip& shape = list.clips[index].shape;
        // A plain shape lifts the pixels at the current level by one; an inverted one zeroes them,
        // which no later level matches. After one plain shape the inside is 2 and the outside 1;
        // an inverted one then makes its hole 0, and the final test for 2 leaves the rest.
        glStencilFunc(GL_EQUAL, shape.inverted ? level : level++, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, shape.inverted ? GL_ZERO : GL_INCR);
        Program::For(cutter.GetShader(), Program::textured | Program::cutOut)
            .Use(cutter, shape.texture);
        DrawInstances(*Mesh::UnitQuad(), 0, index, 1);
    }
    glColorMask(true, true, true, true);
    glStencilFunc(GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void SetScissor(const std::optional<Rect>& box) {
    Switch(GL_SCISSOR_TEST, box.has_value());
    if (!box) return;
    const Int2 corner = glm::round(box->min);
    // Clips that do not overlap give a box whose max is below its min. A negative size is an error
    // to glScissor, so it becomes 0 and nothing is drawn.
    const Int2 size = glm::max(Int2(glm::round(box->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetClip(const DrawList& list, int clip) {
    const bool scissored = limit || clip >= 0;
    Rect box = limit.value_or(Rect{{}, list.view.pixelSize});
    std::vector<int> shapes;
    // A draw shows only inside its clip and all the parents of that clip. Upright rectangles just
    // shrink the box; the others wait for the stencil.
    for (; clip >= 0; clip = list.clips[clip].parent) {
        if (const auto scissor = AsScissor(list.clips[clip].shape, list.view)) {
            box = {glm::max(box.min, scissor->min), glm::min(box.max, scissor->max)};
        } else {
            shapes.push_back(clip);
        }
    }
    scissored ? SetScissor(box) : SetScissor({});
    Switch(GL_STENCIL_TEST, !shapes.empty());
    // After the scissor, which also bounds the clearing of the stencil to the box.
    if (!shapes.empty()) WriteStencil(list, shapes);
}

}  // namespace

void AddToHash(Hash& hash, const Entry& entry, const DrawList& list) {
    AddAllButPoseToHash(hash, entry, list);
    hash.Add(entry.draw.matrix);
    if (entry.draw.material->GetShader().isAnimated) hash.Add(Time::Now());
}

void AddAllButPoseToHash(Hash& hash, const Entry& entry, const DrawList& list) {
    const Draw& draw = entry.draw;
    const DrawList::Placement& placement = entry.placement;
    hash.Add(draw.mesh->Revision(), draw.section, draw.material->BatchKey(),
             draw.material->GetColor(), draw.tint, draw.uv, draw.custom, placement.layer,
             placement.order, placement.castsShadow, placement.receivesShadow);
    if (draw.texture) hash.Add(draw.texture->Revision());
    for (const Material::Value& value : draw.material->Values()) {
        if (value.texture) hash.Add(value.texture->Revision());
    }
    // The clips' own matrices do count, so a draw that stands still under a moving clip gets a new
    // hash.
    for (int clip = entry.clip; clip >= 0; clip = list.clips[clip].parent) {
        const Clip& shape = list.clips[clip].shape;
        hash.Add(shape.matrix, shape.texture ? shape.texture->Revision() : 0, shape.uv,
                 shape.inverted);
    }
}

void BindTarget(GLuint framebuffer, Int2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void LimitTo(std::optional<Rect> pixels) {
    // Applied at once as well as kept, so that a Clear before the next Paint stays within it.
    SetScissor(limit = pixels);
}

void Clear(std::optional<Color> color) {
    // Clearing obeys the depth mask, which a blended draw may have left off.
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Paint(const DrawList& list, const FrameUniforms& frame, Purpose purpose) {
    const std::vector<Queued> queue = Order(list, purpose);
    if (queue.empty()) return;

    // The clips' shapes come first, so that a clip's index is also its instance.
    std::vector<Instance> instances;
    instances.reserve(list.clips.size() + queue.size());
    for (const auto& [shape, parent] : list.clips)
        instances.push_back(InstanceOf(shape.matrix, {}, shape.uv, {}));
    for (const Queued& item : queue) {
        const Draw& draw = item.entry->draw;
        instances.push_back(
            InstanceOf(draw.matrix, draw.tint * draw.material->GetColor(), draw.uv, draw.custom));
    }
    glBindBuffer(GL_ARRAY_BUFFER, Buffers().instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(),
                 GL_STREAM_DRAW);
    Upload(frame);

    int clip = -1;
    int nextFlush = Statistics().triangles + trianglesPerFlush;
    for (size_t first = 0, end = 0; first < queue.size(); first = end) {
        while (end < queue.size() && queue[end].batch == queue[first].batch) ++end;
        const Entry& entry = *queue[first].entry;
        const Draw& draw = entry.draw;
        // Must come before the program and the state: writing the stencil uses a program of its
        // own and turns off depth testing and culling.
        if (purpose != Purpose::ShadowMap && entry.clip != clip) SetClip(list, clip = entry.clip);
        const Program& program =
            Program::For(draw.material->GetShader(), FeaturesOf(entry, purpose));
        if (!program.Use(*draw.material, draw.texture)) continue;
        SetState(draw, purpose);
        // Skips the clips' instances. With 2 clips and a queue of batches A, A, B, the first call
        // starts at instance 2 and draws two, the second starts at 4 and draws one.
        DrawInstances(*draw.mesh, draw.section, list.clips.size() + first, end - first);
        // In software, triangles are set up on this thread and filled on the others, which wait
        // for a flush to begin.
        if (IsSoftware() && Statistics().triangles > nextFlush) {
            glFlush();
            nextFlush = Statistics().triangles + trianglesPerFlush;
        }
    }
    // Turns the stencil test off and brings the scissor back to the limit, the state in which the
    // next Paint expects to start with `clip` at -1.
    SetClip(list, -1);
}

void RunPass(const Material& material) {
    if (!Program::For(material.GetShader(), 0).Use(material, nullptr)) return;
    // Replaces the uniforms of the last Paint in the shared buffer; each Paint that draws anything
    // uploads its own again.
    Upload({.time = {Time::Now(), Time::Delta(), 0, 0}});
    SetBlend(material.state.blend);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // No attributes are fed in, so the vertex shader has only the number of the vertex to place
    // the three corners by.
    glBindVertexArray(Buffers().noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Statistics().drawCalls;
}

Image ReadPixels(GLuint framebuffer, Int2 size) {
    Image image(size);
    // Binds for reading only, so the target for drawing stays. OpenGL gives the bottom row first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace Engine::Gl
