#include "platform/hosts/native/BitmapCodec.h"
#include "platform/hosts/native/CurlHttpClient.h"
#include "platform/runtime/Files.h"
#include "support/TemporaryFolder.h"

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace vuzido {
namespace {

HttpResponse ask(CurlHttpClient& client, const HttpRequest& request) {
    std::optional<HttpResponse> answer;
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

    EXPECT_EQ(ask(client, {"sounds/A%20tune.mp3?version=8"}).body, "tune");
    EXPECT_EQ(ask(client, {"sounds"}).status, 404);
    EXPECT_FALSE(ask(client, {.url = "sounds/A tune.mp3", .maxBytes = 3}).ok());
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
        client.send({site + "/echo", form}, [](const HttpResponse&) { ADD_FAILURE() << "it was cancelled"; });

        EXPECT_EQ(ask(client, {site + "/echo", form}).body, "a&b=c+d é");
        EXPECT_EQ(ask(client, {.url = site + "/echo", .form = form, .maxBytes = 4}).error, "the answer is too long");
        EXPECT_TRUE(ask(client, {site + "/away"}).securityError);
    }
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
        client.poll();
        EXPECT_EQ(heard.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    }
    server.stop();
}

TEST(BitmapCodec, KeepsPremultipliedPixelsAndRefusesADamagedFile) {
    const TemporaryFolder folder;
    const Bitmap bitmap{3, 1, {255, 128, 0, 255, 100, 50, 0, 128, 0, 0, 0, 0}};
    ASSERT_TRUE(writePng(bitmap, folder / "picture.png"));
    const std::string file = readFile(folder / "picture.png").value();

    EXPECT_EQ(decodeBitmap(file).value().pixels, bitmap.pixels);
    EXPECT_FALSE(decodeBitmap(file.substr(0, 40)));
}

} // namespace
} // namespace vuzido
