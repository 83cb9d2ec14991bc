/*
 * Runs the native HTTP client, the picture codec and the system's fonts against real files, a real
 * server on this machine and the installed faces. The client does its work inside `poll`, so `ask`
 * turns a request into a plain call by polling until the answer comes. Tests with a server run it
 * on a thread of its own and must stop it before that thread is joined.
 */
#include "platform/hosts/native/BitmapCodec.h"
#include "platform/hosts/native/CurlHttpClient.h"
#include "platform/hosts/native/NativeFonts.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace vuzido {
namespace {

HttpResponse ask(CurlHttpClient& client, const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    // The handle must be kept while polling, because dropping it cancels the request. The loop has
    // no limit of its own and relies on each request being answered, failures included.
    const auto transfer = client.send(request, [&](HttpResponse response) { answer = std::move(response); });
    while (!answer) {
        client.poll(10);
    }
    return *answer;
}

TEST(NativeHttp, ServesFilesFromItsFolderAndNoOthers) {
    const TemporaryFolder folder;
    folder.write("game/sounds/A tune.mp3", "tune");
    const std::string secret = folder.write("secret", "secret");
    CurlHttpClient client(folder / "game");

    // The address is decoded and its query ignored when it names a file.
    EXPECT_EQ(ask(client, {"sounds/A%20tune.mp3?version=8"}).body, "tune");
    EXPECT_EQ(ask(client, {"sounds"}).status, 404);
    // The file has four bytes, one more than the request allows.
    EXPECT_FALSE(ask(client, {.url = "sounds/A tune.mp3", .maxBytes = 3}).ok());
    // Four ways out of the folder: plain dots, dots written as escapes, an absolute path and a
    // file address. Each must count as a breach and not as a file that is merely missing.
    for (const std::string& address :
         std::vector<std::string>{"../secret", "sounds/%2E%2E/%2E%2E/secret", secret, "file://" + secret}) {
        EXPECT_TRUE(ask(client, {address}).securityError) << address;
    }
}

TEST(NativeHttp, PostsFormsAndRefusesLongAnswersAndForeignSchemes) {
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& response) { response.body = request.get_param_value("text"); });
    server.Get("/away", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    const std::string site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });
    {
        CurlHttpClient client("");
        const Form form{{"text", "a&b=c+d é"}};
        // The returned handle is dropped at once, which cancels the request; its callback must
        // stay silent during the polls that follow.
        client.send({site + "/echo", form}, [](const HttpResponse&) { ADD_FAILURE() << "it was cancelled"; });

        EXPECT_EQ(ask(client, {site + "/echo", form}).body, "a&b=c+d é");
        // The echo is 10 bytes long, as é takes two, so it passes the limit of 4.
        EXPECT_EQ(ask(client, {.url = site + "/echo", .form = form, .maxBytes = 4}).error, "the answer is too long");
        // The first address is allowed, so the scheme has to be checked again for the target of
        // the redirect.
        EXPECT_TRUE(ask(client, {site + "/away"}).securityError);
    }
    // Without this `listen_after_bind` would not return, and the thread's destructor, which joins,
    // would hang. The block above ends first, so the client is gone by then.
    server.stop();
}

// A server hangs up on a connection that stays silent, as one would during a slow frame.
TEST(NativeHttp, ARequestToThisMachineLeavesInThePollThatConnects) {
    httplib::Server server;
    std::promise<void> heard;
    server.Get("/", [&](const auto&, auto&) { heard.set_value(); });
    const std::string site = "http://localhost:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });
    {
        CurlHttpClient client("");
        const auto transfer = client.send({site + "/"}, [](const HttpResponse&) {});
        // A single poll, with none during the wait below: the request must have been sent in full
        // by the time it returns.
        client.poll();
        EXPECT_EQ(heard.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    }
    server.stop();
}

TEST(BitmapCodec, KeepsPremultipliedPixelsAndRefusesADamagedFile) {
    const TemporaryFolder folder;
    // PNG stores colours that are not multiplied by alpha, so each pixel is converted twice. 100
    // at alpha 128 is written as about 199 and must come back as 100. The last pixel has alpha 0,
    // where a division has to be avoided.
    const Bitmap bitmap{3, 1, {255, 128, 0, 255, 100, 50, 0, 128, 0, 0, 0, 0}};
    ASSERT_TRUE(writePng(bitmap, folder / "picture.png"));
    const std::string file = readFile(folder / "picture.png").value();

    EXPECT_EQ(decodeBitmap(file).value().pixels, bitmap.pixels);
    // The signature and header chunk of a PNG take 33 bytes, so 40 cuts the file just after a
    // header that is still valid.
    EXPECT_FALSE(decodeBitmap(file.substr(0, 40)));
}

/// Pixels of another colour than white text's, premultiplied: only a colour face leaves them.
int colouredPixels(const Bitmap& bitmap) {
    constexpr int WHITE_ENOUGH = 40;
    int coloured = 0;
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        const auto [low, high] = std::minmax({bitmap.pixels[i], bitmap.pixels[i + 1], bitmap.pixels[i + 2]});
        // In premultiplied white each channel equals alpha, also at soft edges. A pixel counts as
        // coloured when its lowest channel lies more than 40 below alpha, which leaves room for
        // rounding.
        coloured += alpha > 0 && alpha - low > WHITE_ENOUGH ? 1 : 0;
    }
    return coloured;
}

TEST(NativeFonts, AKeycapAndAFamilyComeWholeFromTheColourFace) {
    SystemFonts& fonts = nativeFonts();
    constexpr double SIZE = 40;
    // A keycap alone, after a word of the plain faces, and a family: each is one square picture of the size of a line.
    for (const std::u32string& text :
         {std::u32string(U"1\uFE0F\u20E3"), std::u32string(U"\u0414\u0438\u043C\u0430 #\uFE0F\u20E3"),
          std::u32string(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")}) {
        // The word and its blank take five places, so the keycap starts at 5; the other two texts
        // are drawn from their start.
        const std::size_t first = text.size() > 5 && text[0] == U'\u0414' ? 5 : 0;
        const auto run = fonts.shape(text, false, false);
        PlacedBitmap ink;
        run->draw(first, text.size(), SIZE, {0, SIZE}, 0xFFFFFF, ink);
        double width = 0;
        for (std::size_t i = first; i < text.size(); ++i) {
            width += run->advances.at(i);
        }
        EXPECT_GT(width, 1) << encodeUtf8(text);
        // At least a quarter of the picture must be coloured, which a glyph drawn in plain white,
        // or a missing one, would not reach.
        EXPECT_GT(colouredPixels(ink.bitmap), ink.bitmap.width * ink.bitmap.height / 4) << encodeUtf8(text);
    }
}

} // namespace
} // namespace vuzido
