/*
 * Checks text in two stages: markup and UTF-8 parsed into styled letters, which needs no font, and
 * then the layout of those letters, measured, wrapped, shrunk or cut to a box. A box side of 0
 * sets no limit.
 */
#include "engine/render/text.h"

#include "engine/drawing_fixture.h"

namespace grove {
namespace {

using TextTest = DrawingTest;

TextLayout Laid(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

std::u32string Codes(std::string_view text, bool rich) {
    std::vector<StyledLetter> letters;
    ParseText(text, rich, 10, letters);
    std::u32string codes;
    for (const StyledLetter& letter : letters) codes += letter.code;
    return codes;
}

TEST(RichText, TagsNestAndNeedNotBeClosed) {
    std::vector<StyledLetter> letters;
    // The stray closing tag is ignored, so a keeps the base size 10. 50% is taken of that base and
    // gives c 5, not half of 35. The closing tags undo just the innermost colour and size, so d is
    // red and 35 again.
    ParseText(R"(</size>a<color="red"><size=35>b<color=#00FFFF80><size=50%>c</color></size>d)", true, 10, letters);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[2].color, Color::Hex(0x00FFFF, 128.f / 255));
    EXPECT_TRUE(letters[1].color && letters[1].color == letters[3].color);
    EXPECT_EQ((std::array{letters[0].size, letters[1].size, letters[2].size, letters[3].size}),
              (std::array{10.f, 35.f, 5.f, 35.f}));
}

TEST(RichText, WhatIsNoTagIsShownAsWritten) {
    for (const char* text : {"1 < 2 > 0", "<color=#12>", "<size=-3>", "<size=>", "<size=nan>", "<color=red", "<>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    EXPECT_EQ(StripMarkup("<size=35>UNLOCK<br><color=red>é</color>"), "UNLOCK\né");
    EXPECT_EQ(Codes("<size=9>", false), U"<size=9>");
    // The lone byte FF and the cut-off sequence E2 82 each turn into one replacement character.
    EXPECT_EQ(Codes("é€\xFFx\xE2\x82", true), U"é€\uFFFDx\uFFFD");
}

TEST_F(TextTest, MeasuresWithKerningAndLines) {
    EXPECT_EQ(Laid("").Size(), Vec2{});
    EXPECT_LT(Laid("AV").Size().x, Laid("A").Size().x + Laid("V").Size().x - 0.5f);
    EXPECT_FLOAT_EQ(Laid("<size=80>Cow").Size().x, 2 * Laid("Cow").Size().x);
    // A letter missing from the font is measured as a question mark.
    EXPECT_EQ(Laid("漢").Size(), Laid("?").Size());
    EXPECT_EQ(Laid("Pig\n\nChick").Size(), (Vec2{Laid("Chick").Size().x, 3 * Laid("Pig").Size().y}));
}

TEST_F(TextTest, KeepsWithinItsBox) {
    const Vec2 word = Laid("apple").Size();
    // In the second case the box is 2.5 words wide, so two words and a space fit and the third
    // wraps. The default overflow shrinks the text; Spill breaks the word and Ellipsis cuts it,
    // both at full scale.
    const struct {
        const char* what;
        const char* text;
        TextStyle style;
        Vec2 box;
        int lines;
        bool shrunk;
    } cases[] = {
        {"its own size", "apple", {.wrap = true}, word, 1, false},
        {"wraps at spaces", "apple apple apple", {.wrap = true}, {word.x * 2.5f, 0}, 2, false},
        {"shrinks", "apple apple", {}, word, 1, true},
        {"shrinks rather than break a word", "appleapple", {.wrap = true}, {word.x, 500}, 1, true},
        {"else breaks it", "appleapple", {.overflow = TextOverflow::Spill, .wrap = true}, {word.x, 0}, 2, false},
        {"cuts a line", "apple apple", {.overflow = TextOverflow::Ellipsis}, word, 1, false},
        {"cuts lines",
         "apple apple apple",
         {.overflow = TextOverflow::Ellipsis, .wrap = true},
         word * Vec2{1, 2},
         2,
         false},
    };
    for (const auto& [what, text, style, box, lines, shrunk] : cases) {
        SCOPED_TRACE(what);
        const TextLayout layout = Laid(text, style, box);
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.Scale() < 1, shrunk);
        EXPECT_LE(layout.Size().x, box.x * 1.001f);
        // The lower bound catches text that was shrunk or cut far more than the box requires.
        EXPECT_GT(layout.Size().x, box.x * 0.7f);
    }
}

}  // namespace
}  // namespace grove
