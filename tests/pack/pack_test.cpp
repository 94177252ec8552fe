/*
 * Runs the packer on a small content folder and checks what the engine then reads from the output.
 * Each test writes sources with Put, calls Pack and compares the problems it returns with the
 * expected text, where an empty string means success. Sprites are checked pixel by pixel, padding
 * included, and bundles by the prefabs they hold. The output and cache folders last for the whole
 * test, so calling Pack again shows what a repeated run redoes, keeps or removes.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/scene/library.h"
#include "pack/step.h"
#include "support/temp_dir.h"

namespace grove::pack {
namespace {

namespace fs = std::filesystem;

// Alpha is in the highest byte and red in the lowest, so opaque red is FF 00 00 FF and blue has
// its FF in the second byte.
constexpr uint32_t RED = 0xFF0000FF;
constexpr uint32_t BLUE = 0xFFFF0000;

std::string Svg(const std::string& body, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>";
}

/// A small content folder of its own.
class PackTest : public testing::Test {
protected:
    PackTest() { Put("art/palette.css", ".red { fill:#FF0000 } .blue { fill:#0000FF }"); }
    // The reset runs before folder is destroyed, because members go after the destructor's body.
    // The engine has let go of its state by the time the files disappear.
    ~PackTest() override { Engine::Reset(); }

    void Put(const std::string& name, const std::string& text) { WriteFile(folder.File("content/" + name), text); }

    /// All the problems, a line each. The game's rules about whole content do not apply to so little of it.
    std::string Pack() {
        // Problems in the content come back as lines. A refusal to run at all is thrown instead
        // and passes through here.
        std::string lines;
        const Options options{folder.File("content"), folder.File("out"), {}, folder.File("cache")};
        for (const std::string& problem : pack::Run(options, Stage::Levels)) lines += problem + "\n";
        return lines;
    }

    /// Counted from the sprite's top left corner; it may lie in the padding.
    static uint32_t Pixel(const char* name, int x, int y) {
        // Looked up by name on each call, so a test that packs twice reads the sprite of the
        // latest run.
        const SpriteRef sprite = SpriteRef::Find(name);
        const Bitmap page = Atlas::Load(sprite->page).Whole();
        return page.At(sprite->pixels.x + x, sprite->pixels.y + y);
    }

    TempDir folder;
};

TEST_F(PackTest, SpritesKeepTheirPivotsSizesAndColours) {
    // The raw string has a delimiter of its own because translate(300 200) is followed by a quote,
    // which would end a plain one.
    Put("art/ui/kit.svg", Svg(R"svg(
        <rect id="post" data-sprite="" data-variants="red blue" transform="translate(300 200)" x="-10" y="-40" width="30" height="40"/>
        <g id="stripes" data-sprite="" data-box="0 0 40 20" data-tile="x" data-slice="1 2 3 4" data-resolution=".5">
          <rect class="red" width="20" height="20"/><rect class="blue" x="20" width="20" height="20"/></g>
        <rect id="veil" data-sprite="" class="red" opacity=".5" x="-2000" y="-20" width="10" height="10"/>)svg"));
    Put("art/home/room.svg", Svg(R"(<rect id="wall" data-sprite="" width="4" height="4"/>)"));
    ASSERT_EQ(Pack(), "");

    // The pivot is the shape's own 0, 0, whatever its transform. The drawing spans x -10 to 20
    // and, with y up, 0 to 40; one clear pixel on each side makes that -11 to 21 and -1 to 41.
    EXPECT_EQ(SpriteRef::Find("kit/post-red")->PixelBounds(), (Rect{{-11, -1}, {21, 41}}));
    EXPECT_EQ(Pixel("kit/post-red", 1, 1), RED);
    EXPECT_EQ(Pixel("kit/post-blue", 30, 40), BLUE);
    EXPECT_EQ(Pixel("kit/post-blue", 31, 41), 0u);
    // Half opacity gives alpha 0x80, and premultiplying brings red down from 0xFF to 0x80 as well.
    EXPECT_EQ(Pixel("kit/veil", 5, 5), 0x80000080) << "premultiplied, and not clipped far from 0,0";

    const SpriteRef stripes = SpriteRef::Find("kit/stripes");
    // The size stays in drawing units. At a resolution of .5 the sprite takes 20 by 10 pixels, so
    // pixel 20 below is the first one past the right edge, where the tile starts again with red.
    EXPECT_EQ(stripes->size, (Vec2{40, 20}));
    EXPECT_EQ(stripes->slice, (SliceBorders{1, 2, 3, 4}));
    EXPECT_EQ(Pixel("kit/stripes", -Atlas::PADDING, 0), BLUE) << "wrapped across";
    EXPECT_EQ(Pixel("kit/stripes", 20, 0), RED);
    EXPECT_EQ(Pixel("kit/stripes", 0, -Atlas::PADDING), RED) << "repeated upward";
    // Both come from art/ui and share a page, while the sheet under art/home gets another.
    EXPECT_EQ(stripes->page, SpriteRef::Find("kit/veil")->page);
    EXPECT_NE(stripes->page, SpriteRef::Find("room/wall")->page);
}

TEST_F(PackTest, RedoesWhatChangedLeavesTheRestAndRemovesWhatIsGone) {
    const auto dot = [](const std::string& tone) {
        return R"(<rect id="dot" data-sprite="" class=")" + tone + R"(" width="4" height="4"/>)";
    };
    Put("art/ui/base.svg", Svg(dot("red"), R"(data-template="")"));
    Put("art/ui/kit.svg", Svg("", R"(data-include="base")"));
    Put("art/home/room.svg", Svg(dot("red")));
    Put("catalogues/old.json", "{}");
    ASSERT_EQ(Pack(), "");
    // A template sheet yields no sprites under its own name; its drawings appear in the sheet that
    // includes it, here as kit/dot.
    EXPECT_FALSE(SpriteRef::Find("base/dot"));
    EXPECT_EQ(Pixel("kit/dot", 2, 2), RED);
    // Taken after the first run, to prove later that the second one did not write this page again.
    const auto untouched = fs::last_write_time(Assets::Path("atlas/home-0"));

    Put("art/ui/base.svg", Svg(dot("blue"), R"(data-template="")"));
    fs::remove(folder.File("content/catalogues/old.json"));
    ASSERT_EQ(Pack(), "");
    // The text of kit.svg did not change, so the packer must have followed the include to notice
    // the new base.
    EXPECT_EQ(Pixel("kit/dot", 2, 2), BLUE);
    EXPECT_EQ(fs::last_write_time(Assets::Path("atlas/home-0")), untouched);
    EXPECT_FALSE(fs::exists(Assets::Path("catalogues/old.json")));

    // The palette colours each sheet, so room/dot must be redrawn although its own file is the
    // same as before.
    Put("art/palette.css", ".red { fill:#0000FF }");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(Pixel("room/dot", 2, 2), BLUE);
}

TEST_F(PackTest, OnlyPrefabsThatOneBundleAloneNeedsLeaveThePlainResource) {
    // Home alone needs room, and through it bed, so those two leave the shared resource. Both
    // scenes need button, which keeps it and its caption there. The lamp stays as well: no scene
    // leads to toast, so toast remains shared, and it needs the lamp.
    Put("scenes/Home.json", R"({"children": [{"prefab": "room"}, {"prefab": "button"}]})");
    Put("scenes/Level.json", R"({"children": [{"prefab": "button"}]})");
    Put("scenes/Loading.json", "{}");
    Put("prefabs/room.json", R"({"children": [{"prefab": "bed"}, {"prefab": "lamp"}]})");
    Put("prefabs/button.json", R"({"children": [{"prefab": "caption"}]})");
    Put("prefabs/toast.json", R"({"children": [{"prefab": "lamp"}]})");
    for (const std::string leaf : {"bed", "lamp", "caption"}) Put("prefabs/" + leaf + ".json", "{}");
    ASSERT_EQ(Pack(), "");

    // Empties the library, so that the list below holds what the shared bundle brings and nothing
    // from the run before.
    Engine::Reset();
    EXPECT_EQ(Bundle::FromResource(Bundle::SHARED).SceneNames(), std::vector<std::string>{"Loading"});
    std::vector<std::string> plain;
    for (const Prefab prefab : Library::All()) plain.push_back(prefab.Name());
    EXPECT_EQ(plain, (std::vector<std::string>{"Loading", "button", "caption", "lamp", "toast"}));
}

TEST_F(PackTest, BadContentIsRefusedWithFileAndReason) {
    const struct {
        std::string file;
        std::string text;
        const char* reason;
    } cases[] = {
        {"art/ui/a.svg", Svg("<g>"), "line 1"},
        {"art/ui/a.svg", Svg(R"(<g id="x" data-sprite=""/>)"), "x: draws nothing"},
        {"art/ui/a.svg", Svg(R"(<use id="x" data-sprite="" href="#typo"/>)"), R"(nothing has the id "typo")"},
        {"art/ui/a.svg", Svg(R"(<g id="x" data-sprite="" data-tile="x"/>)"), "x: a tiling sprite needs a data-box"},
        {"art/ui/a.svg", Svg(R"(<g id="x" data-sprite="" data-box="0 0 9 9" data-slice="5"/>)"), "borders overlap"},
        {"art/ui/a.svg", Svg(R"(<g id="x" data-sprite="" data-box="0 0 9000 9"/>)"), "x: is too large"},
        {"art/ui/a.svg", Svg("", R"(data-include="b")"), R"(no sheet "b")"},
        {"catalogues/a.json", "{,}", "line 1"},
        {"prefabs/a.json", R"({"children": [{"name": "n", "Wobble": {}}]})", R"(n: unknown component "Wobble")"},
        {"scenes/A.json", R"({"children": [{"name": "n", "WorldSprite": {"sprite": "a/b"}}]})", "A/n: WorldSprite"},
        {"levels/first.tmj", "{}", R"(must begin with "level-")"},
        {"levels/level-a.tmj", "{}", "needs a width"},
        {"levels/level-a.tmj", std::string(200'000, '[') + std::string(200'000, ']'), "nests too deeply"},
    };
    // One bad file at a time: it is removed at the end of each round, so that the next report
    // begins with the next file's name.
    for (const auto& [file, text, reason] : cases) {
        Put(file, text);
        const std::string problems = Pack();
        EXPECT_TRUE(problems.starts_with(file + ": ")) << problems;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, problems);
        fs::remove(folder.File("content/" + file));
    }
}

TEST_F(PackTest, ADamagedResourceIsNoticedWhenReadAndMadeAnewByTheNextRun) {
    Put("catalogues/prices.json", "[10]");
    ASSERT_EQ(Pack(), "");
    // The damaged text is as long as the original, so a check of the length would miss it. The
    // source has not changed either, so the next run has to look at its output to know that it
    // must write it again.
    WriteFile(folder.File("out/catalogues/prices.json"), "[19]");
    EXPECT_THROW(Assets::Read("catalogues/prices.json"), std::runtime_error);
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(Assets::Read("catalogues/prices.json"), "[10]");
}

TEST_F(PackTest, NeverClearsOutAFolderThatIsNotItsOwn) {
    WriteFile(folder.File("out/diary.txt"), "dear diary");
    // A file that the packer did not write makes it stop with an exception, and the file must
    // still be there afterwards.
    EXPECT_THROW(Pack(), Refusal);
    EXPECT_TRUE(fs::exists(folder.File("out/diary.txt")));
}

TEST_F(PackTest, ABundleSurvivesPaddingButNotDamage) {
    const std::string bytes = Bundle::Encode({{"Home", "scenes/Home.json", "{}", true}});
    EXPECT_THROW(Bundle::FromBytes(bytes.substr(0, bytes.size() - 2)), ContentError);
    EXPECT_THROW(Bundle::FromBytes(""), ContentError);
    // The failed reads must have added nothing, which can be checked only before the intact bytes
    // are loaded below.
    EXPECT_FALSE(Library::Find("Home"));
    // Zero bytes after the end are tolerated, whereas losing the last two bytes is not.
    EXPECT_EQ(Bundle::FromBytes(bytes + std::string(7, '\0')).SceneNames(), std::vector<std::string>{"Home"});
    EXPECT_NO_THROW(Library::Verify(Library::Get("Home")));
}

}  // namespace
}  // namespace grove::pack
