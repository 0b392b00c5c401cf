#include "Engine/ui/PageCurlBook.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

/// The roll that a page bends over, at most, as a share of the page's width.
constexpr float widestRoll = 0.13f;
/// Seconds for a page let go to fall over or back.
constexpr float fallSeconds = 0.32f;
/// In pixels a frame towards the spine: a flick turns the page however little it is over.
constexpr float flick = 9;
/// How far above the pages beneath the turning page lies, so that the two never fight.
constexpr float above = 0.002f;

/// Where the bend of a page runs, in the frame of a forward turn.
struct Bend {
    /// A point on the line where the page leaves the flat.
    Vec2 line;
    /// Across that line, towards the part that lifts.
    Vec2 across{1, 0};
    float roll = 0;

    /// How far a point of the flat page lies past the line.
    float Past(Vec2 point) const { return glm::dot(point - line, across); }
};

/// Takes the page's point `taken` to `held`: the page folds about the line halfway between them,
/// rolled over a cylinder so that it bends, and the roll grows with the pull.
Bend BendTaking(Vec2 taken, Vec2 held, float widest, Vec2 pageSize) {
    Bend bend;
    const Vec2 pull = taken - held;
    const float length = Length(pull);
    if (length < 1e-5f) return {taken + Vec2(1, 0), {1, 0}, 0};
    bend.across = pull / length;
    bend.roll = std::min(widest, length / pi);
    const float reach = (length + pi * bend.roll) / 2;
    bend.line = taken - bend.across * reach;
    // The spine holds: the line may not cross it, or its edge would lift.
    const float spine = std::max(bend.Past({0, -pageSize.y / 2}), bend.Past({0, pageSize.y / 2}));
    if (spine > 0) bend.line += bend.across * spine;
    return bend;
}

struct Bent {
    Vec3 position;
    Vec3 normal;
};

/// A point of the flat page, and the way its front faces, once bent. Lifting is along -z.
Bent Place(const Bend& bend, Vec2 point) {
    const float past = bend.Past(point);
    const Vec2 foot = point - bend.across * past;
    if (past <= 0) return {Vec3(point, -above), Axis::back};
    const Vec3 across(bend.across, 0);
    if (past < pi * bend.roll) {
        const float angle = past / bend.roll;
        const Vec2 onRoll = foot + bend.across * (bend.roll * std::sin(angle));
        const float lift = bend.roll * (1 - std::cos(angle));
        return {Vec3(onRoll, -above - lift),
                Axis::back * std::cos(angle) - across * std::sin(angle)};
    }
    const Vec2 over = foot - bend.across * (past - pi * bend.roll);
    return {Vec3(over, -above - 2 * bend.roll), Axis::forward};
}

MeshData Grid(int columns, int rows) {
    MeshData grid;
    grid.vertices.resize(static_cast<size_t>((columns + 1) * (rows + 1)));
    return grid;
}

int Corner(int i, int j, int rows) {
    return i * (rows + 1) + j;
}

/// Faces -z while flat and not mirrored.
void AddCells(MeshData& grid, int columns, int rows, bool reversed) {
    grid.indices.clear();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int a = Corner(i, j, rows), b = Corner(i, j + 1, rows);
            const int c = Corner(i + 1, j + 1, rows), d = Corner(i + 1, j, rows);
            reversed ? grid.AddQuad(a, d, c, b) : grid.AddQuad(a, b, c, d);
        }
    }
}

}  // namespace

PageCurlBook::PageCurlBook(const PageCurlBook& other)
    : Component(other),
      pages(other.pages),
      pageSize(other.pageSize),
      grip(other.grip),
      camera(other.camera),
      paper(other.paper),
      lifted(other.lifted),
      turned(other.turned),
      current(other.current) {}

void PageCurlBook::SetCurrentPage(int page) {
    current = Clamp(page - page % 2, 0, static_cast<int>(pages.size() + pages.size() % 2));
    turn.reset();
    if (sheet.left) Show();
}

float PageCurlBook::Progress() const {
    if (!turn) return 0;
    return Clamp01((turn->taken.x - turn->held.x) / std::max(2 * turn->taken.x, 1e-5f));
}

void PageCurlBook::OnStart() {
    const auto part = [&](const char* name, MeshData mesh) {
        return Handle(
            Owner().AddChild(name).Add<MeshRenderer>(Mesh::Create(std::move(mesh)), Paper({})));
    };
    const Vec2 half(pageSize.x / 2, 0);
    sheet.left = part("Left", MeshData::Quad(pageSize));
    sheet.left->Owner().SetLocalPosition(Vec3(-half, 0));
    sheet.right = part("Right", MeshData::Quad(pageSize));
    sheet.right->Owner().SetLocalPosition(Vec3(half, 0));
    sheet.front = part("Front", Grid(columns, rows));
    sheet.back = part("Back", Grid(columns, rows));
    sheet.shade = part("Shade", Grid(columns, rows));
    sheet.shade->materials = {Material::Unlit(Colors::black)};
    for (const Handle<MeshRenderer>& face : {sheet.front, sheet.back}) face->castsShadow = true;
    Show();
}

void PageCurlBook::OnFrame() {
    if (!camera) return;
    if (turn && !turn->finger) return Fall();
    if (turn) return Follow();
    Take();
}

void PageCurlBook::OnDisable() {
    // A page held when the book is put away falls at once, to the side it was nearer.
    if (!turn) return;
    if (turn->finger) Let(Progress() > 0.5f);
    turn->fallen = 1;
    Fall();
}

std::optional<Vec2> PageCurlBook::OnPage(Vec2 pixel) const {
    const Ray ray = camera->ScreenRay(pixel);
    const Object& book = Owner();
    const std::optional<Vec3> hit = ray.HitPlane(book.Position(), book.Forward());
    if (!hit) return std::nullopt;
    return Vec2(book.PointToLocal(*hit));
}

void PageCurlBook::Take() {
    const int count = static_cast<int>(pages.size());
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Began) continue;
        const std::optional<Vec2> point = OnPage(touch.position);
        if (!point || std::abs(point->y) > pageSize.y / 2) continue;
        const bool forward = point->x > 0;
        const float outer = std::abs(point->x);
        if (outer > pageSize.x || outer < pageSize.x * (1 - grip)) continue;
        if (forward ? current >= count : current <= 0) continue;
        const Vec2 taken(outer, point->y);
        turn = Turn{.forward = forward, .finger = touch.id, .taken = taken, .held = taken};
        Show();
        Bend();
        lifted();
        return;
    }
}

void PageCurlBook::Follow() {
    const std::optional<Touch> touch = Input::FindTouch(*turn->finger);
    if (!touch) return Let(Progress() > 0.5f);
    if (const std::optional<Vec2> point = OnPage(touch->position)) {
        turn->held = Reachable({turn->forward ? point->x : -point->x, point->y});
    }
    if (touch->IsOver()) {
        // A flick towards the spine turns it, and one away lets it back.
        const std::optional<Vec2> before = OnPage(touch->position - touch->delta);
        const std::optional<Vec2> now = OnPage(touch->position);
        float flung = 0;
        if (before && now && Length(*now - *before) > 1e-6f) {
            const float towardsSpine = (turn->forward ? 1.0f : -1.0f) * (before->x - now->x);
            flung = towardsSpine / Length(*now - *before) * Length(touch->delta);
        }
        if (std::abs(flung) > flick) return Let(flung > 0);
        return Let(Progress() > 0.5f);
    }
    Bend();
}

void PageCurlBook::Let(bool fallsOver) {
    turn->finger.reset();
    turn->from = turn->held;
    turn->to = fallsOver ? Vec2(-turn->taken.x, turn->taken.y) : turn->taken;
    turn->fallen = 0;
}

void PageCurlBook::Fall() {
    turn->fallen = std::min(1.0f, turn->fallen + Time::Delta() / fallSeconds);
    const float eased = 1 - (1 - turn->fallen) * (1 - turn->fallen);
    turn->held = Reachable(Mix(turn->from, turn->to, eased));
    if (turn->fallen < 1) return Bend();
    const bool over = turn->to.x < 0;
    if (over) current += turn->forward ? 2 : -2;
    turn.reset();
    Show();
    if (over) turned();
}

Vec2 PageCurlBook::Reachable(Vec2 point) const {
    // Each point of the spine holds the taken point of the paper at the distance it had.
    const Vec2 taken = turn->taken;
    const Vec2 holds[]{{0, -pageSize.y / 2}, {0, pageSize.y / 2}, {0, taken.y}};
    for (int pass = 0; pass < 3; ++pass) {
        for (const Vec2& hold : holds) {
            const float most = Length(taken - hold);
            const Vec2 from = point - hold;
            if (Length(from) > most) point = hold + from * (most / Length(from));
        }
    }
    return point;
}

TexturePtr PageCurlBook::PageAt(int index) const {
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return pages[index];
}

MaterialPtr PageCurlBook::Paper(const TexturePtr& picture) const {
    Finish finish = paper;
    finish.texture = picture;
    return Material::Lit(finish);
}

void PageCurlBook::Show() {
    const bool forward = turn && turn->forward, back = turn && !turn->forward;
    const auto show = [&](const Handle<MeshRenderer>& face, int index) {
        const TexturePtr picture = PageAt(index);
        face->SetEnabled(picture != nullptr);
        if (picture) face->materials = {Paper(picture)};
    };
    show(sheet.left, current - (back ? 3 : 1));
    show(sheet.right, current + (forward ? 2 : 0));
    show(sheet.front, turn ? (forward ? current : current - 1) : -1);
    show(sheet.back, turn ? (forward ? current + 1 : current - 2) : -1);
    sheet.shade->SetEnabled(turn.has_value());
}

void PageCurlBook::Bend() {
    const Engine::Bend bend =
        BendTaking(turn->taken, turn->held, widestRoll * pageSize.x, pageSize);
    const bool mirrored = !turn->forward;
    const float side = mirrored ? -1.0f : 1.0f;
    MeshData& front = sheet.front->mesh->Edit();
    MeshData& back = sheet.back->mesh->Edit();
    MeshData& shade = sheet.shade->mesh->Edit();
    if (front.indices.empty() || shade.indices.empty() || back.indices.empty() ||
        front.vertices.size() != back.vertices.size()) {
        front = Grid(columns, rows);
        back = Grid(columns, rows);
        shade = Grid(columns, rows);
    }
    // Mirroring turns the winding over as well.
    AddCells(front, columns, rows, mirrored);
    AddCells(back, columns, rows, !mirrored);
    AddCells(shade, columns, rows, mirrored);
    const float pulled = Clamp01(Length(turn->taken - turn->held) / (pi * widestRoll * pageSize.x));
    const float softness = std::max(2 * bend.roll, 1e-4f);
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            const Vec2 along(static_cast<float>(i) / columns, static_cast<float>(j) / rows);
            const Vec2 flat = Vec2(along.x, along.y - 0.5f) * pageSize;
            const Bent bent = Place(bend, flat);
            const Vec3 position(bent.position.x * side, bent.position.y, bent.position.z);
            const Vec3 normal(bent.normal.x * side, bent.normal.y, bent.normal.z);
            const int k = Corner(i, j, rows);
            const Vec2 uv = mirrored ? Vec2(1 - along.x, along.y) : along;
            front.vertices[k] = {position, normal, uv};
            back.vertices[k] = {position, -normal, Vec2(1 - uv.x, uv.y)};
            // The pages beneath are in the shade of the one lifting off them, darkest by its roll.
            const float past = bend.Past(flat) - bend.roll;
            const float dark = bend.Past(flat) > 0
                                   ? 0.6f * pulled * std::exp(-std::max(past, 0.0f) / softness)
                                   : 0;
            shade.vertices[k] = {Vec3(flat.x * side, flat.y, -above / 2), Axis::back, along,
                                 Colors::black.WithAlpha(dark)};
        }
    }
}

}  // namespace Engine
