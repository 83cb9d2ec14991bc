#include "platform/runtime/Json.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/host/Picture.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

TEST(Form, CarriesAnyTextThereAndBack) {
    const Form form{{"pass word", "a&b=c+d %41 é"}, {"empty", ""}};
    // The query ends at the fragment, so "#top" must not become part of the last value.
    EXPECT_EQ(Url::query(Url::withQuery("api/", form) + "#top"), form);
    // A plus is a blank, broken escapes stay as they are, and a name without "=" gets an empty
    // value.
    EXPECT_EQ(Form::decode("a=1+2&b=%zz%4&c"), (Form{{"a", "1 2"}, {"b", "%zz%4"}, {"c", ""}}));
}

TEST(Url, OnlyHttpAndHttpsCountAsTheWeb) {
    EXPECT_TRUE(Url::isWeb("HTTPS://example.org/a b"));
    // The scheme decides, whatever its case, but an address without one or with a line break is
    // refused too.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "//example.org", "http://a\nb", ""}) {
        EXPECT_FALSE(Url::isWeb(address)) << address;
    }
}

TEST(Strings, OnlyFiniteDecimalsAreNumbers) {
    EXPECT_EQ(parseNumber(" -1.5e2 "), -150);
    for (const char* text : {"", "12px", "nan", "inf", "0x10", "1e999", "-"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
    // Too large for an int, so it is held at the largest one.
    EXPECT_EQ(toInt("1e30"), 2147483647);
}

TEST(Strings, DamagedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // A sequence cut short becomes one replacement and the z after it survives. The three bytes of
    // an encoded surrogate become one together, and the stray last byte one more.
    EXPECT_EQ(decodeUtf8("\xE2\x82z\xED\xA0\x80\xFF"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(Strings, CaseChangesInEveryScriptThatHasIt) {
    const std::pair<const char*, const char*> names[] = {
        {"zoé ÷ 1", "ZOÉ ÷ 1"}, {"Дмитрий", "ДМИТРИЙ"}, {"Ελένη", "ΕΛΈΝΗ"}, {"Ադամ", "ԱԴԱՄ"}, {"محمد 王", "محمد 王"}};
    for (const auto& [name, capitals] : names) {
        EXPECT_EQ(toUpper(name), capitals);
        // Compared with the lower case of the name, as the names themselves begin with capitals.
        EXPECT_EQ(toLower(capitals), toLower(name));
    }
}

TEST(Strings, ReadersCharactersHoldTheirMarksAndJoinedPictographs) {
    // The e has a composed form with its mark; the q has none and keeps the mark apart.
    EXPECT_EQ(composed(U"Zoe\u0308 q\u0308"), U"Zo\u00EB q\u0308");
    // Letter and mark, a family of three, a flag, and a letter on either side.
    const std::u32string text = U"q\u0308\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7a";
    const std::vector<bool> starts = characterStarts(text);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i]) {
            at.push_back(i);
        }
    }
    // The q takes places 0 and 1, the family 2 to 6, the flag 7 and 8, and the a 9. The end of the
    // text, 10, counts as a start, so the marks have one entry more than the text.
    EXPECT_EQ(at, (std::vector<std::size_t>{0, 2, 7, 9, 10}));
    EXPECT_EQ(characterBefore(text, 7), 2U);
    EXPECT_EQ(characterAfter(text, 2), 7U);
    // At either end the position stays where it is.
    EXPECT_EQ(characterBefore(text, 0), 0U);
    EXPECT_EQ(characterAfter(text, 10), 10U);
}

TEST(Json, ReadsWhateverArrivesWithoutThrowing) {
    const Json answer = *Json::parse(R"({"result": true, "points": "12", "info": [1]})");
    EXPECT_EQ(answer["result"].text(), "true");
    EXPECT_EQ(answer["points"].integer(), 12);
    // Asking a list for a name, and then the result for another, gives empty values all the way
    // down.
    EXPECT_EQ(answer["info"]["name"]["deeper"].text(), "");
    EXPECT_FALSE(Json::parse("<html>"));
    // Nesting this deep must be refused before it can exhaust the stack.
    EXPECT_FALSE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Picture, AHeaderThatIsCutShortOrTooLargeIsRefused) {
    using namespace std::string_literals;
    // The suffix keeps the zero bytes; as a plain literal the string would end at the first of
    // them.
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    // The width is four bytes, highest first: 0 0 1 0 is 256, and 0 1 0 0 in the next line is
    // 65536, which is too large.
    EXPECT_EQ(measurePicture(png + "\0\0\1\0\0\0\0\2"s).value().width, 256);
    EXPECT_FALSE(measurePicture(png + "\0\1\0\0\0\0\0\2"s));
    EXPECT_FALSE(measurePicture(png));
    // A JPEG that ends in the middle of a segment's length.
    EXPECT_FALSE(measurePicture("\xFF\xD8\xFF\xE0\xFF"));
}

} // namespace
} // namespace vuzido
