#include "tests/support/ToyTest.h"

namespace Testing {

Handle<Object> ToyTest::Find(const std::string& name) const {
    Handle<Object> found = Toy() ? Toy()->Find(name) : nullptr;
    if (!found) found = Scene::Find(name);
    if (!found) throw std::runtime_error("found no object named " + name);
    return found;
}

Image ToyTest::Shot(const std::string& name) const {
    Image picture = Screenshot();
    if (const char* folder = std::getenv("CALMORA_SHOTS")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string file =
            fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name);
        EXPECT_TRUE(WriteFileAtomically(std::filesystem::path(folder) / file, picture.EncodePng()));
    }
    return picture;
}

}  // namespace Testing
