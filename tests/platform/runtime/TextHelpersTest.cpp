#include "platform/runtime/Json.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/host/Picture.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

TEST(Form, CarriesAnyTextThereAndBack) {
    const Form form{{"pass word", "a&b=c+d %41 é"}, {"empty", ""}};
    EXPECT_EQ(Url::query(Url::withQuery("api/", form) + "#top"), form);
    EXPECT_EQ(Form::decode("a=1+2&b=%zz%4&c"), (Form{{"a", "1 2"}, {"b", "%zz%4"}, {"c", ""}}));
}

TEST(Url, OnlyHttpAndHttpsCountAsTheWeb) {
    EXPECT_TRUE(Url::isWeb("HTTPS://example.org/a b"));
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "//example.org", "http://a\nb", ""}) {
        EXPECT_FALSE(Url::isWeb(address)) << address;
    }
}

TEST(Strings, OnlyFiniteDecimalsAreNumbers) {
    EXPECT_EQ(parseNumber(" -1.5e2 "), -150);
    for (const char* text : {"", "12px", "nan", "inf", "0x10", "1e999", "-"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
    EXPECT_EQ(toInt("1e30"), 2147483647);
}

TEST(Strings, DamagedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    EXPECT_EQ(decodeUtf8("\xE2\x82z\xED\xA0\x80\xFF"), U"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(toUpper("zoé ÷ 1"), "ZOÉ ÷ 1");
}

TEST(Json, ReadsWhateverArrivesWithoutThrowing) {
    const Json answer = *Json::parse(R"({"result": true, "points": "12", "info": [1]})");
    EXPECT_EQ(answer["result"].text(), "true");
    EXPECT_EQ(answer["points"].integer(), 12);
    EXPECT_EQ(answer["info"]["name"]["deeper"].text(), "");
    EXPECT_FALSE(Json::parse("<html>"));
    EXPECT_FALSE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Picture, AHeaderThatIsCutShortOrTooLargeIsRefused) {
    using namespace std::string_literals;
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    EXPECT_EQ(measurePicture(png + "\0\0\1\0\0\0\0\2"s).value().width, 256);
    EXPECT_FALSE(measurePicture(png + "\0\1\0\0\0\0\0\2"s));
    EXPECT_FALSE(measurePicture(png));
    EXPECT_FALSE(measurePicture("\xFF\xD8\xFF\xE0\xFF"));
}

} // namespace
} // namespace vuzido
