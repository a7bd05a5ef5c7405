/*
 * Answers plain HTTP requests by path and turns announcements into pictures and pages. PublishNews
 * first writes this server's addresses into the announcements; Answer then recognises a request by
 * comparing its full address with those, so both must be given the same address. Pictures come
 * from an SVG template filled with the announcement's text, and pass through a cache that either
 * draws at once or polls a background task.
 */
#include "localserver/web.h"

#include <sys/resource.h>
#include <unistd.h>

#include "core/codec/wire_fields.h"
#include "localserver/limits.h"
#include "platform/base/strings.h"
#include "platform/content/content_file.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/net/url.h"
#include "platform/render/graphics.h"
#include "platform/render/svg_to_png.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

constexpr int kLowestPriority = 19;

HttpResponse Found(std::string body) { return {.status = 200, .body = std::move(body)}; }

// Ampersands are replaced first; in the other order the ampersand brought in for a less-than sign
// would be escaped a second time.
std::string Escaped(std::string_view text) {
    return Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;");
}

/// One answer serves both ways of asking: by location, and for all addresses.
HttpResponse Discovery(const Url& url, const std::string& address) {
    WireValue answer(WireValue::Kind::Object);
    answer.Append("location", url.Parameter("location").value_or(""));
    answer.Append("environment", url.Parameter("environment").value_or(""));
    answer.Append("serverIp", address);
    answer.Append("ips", ToWire(std::vector{address}));
    return Found(answer.ToJson());
}

/// An announcement's text is a headline and a line below it, which fill the gaps of its picture.
std::string Banner(const model::Announcement& news, const std::string& language) {
    std::string picture = Files::Read(FindContent("server/news/" + news._id + ".svg")).value_or("");
    // Escaping comes before the text enters the picture, so it cannot break the markup. A text of
    // one line fills both gaps with that line, and of three lines the middle one is dropped. A
    // language without a text throws.
    const auto lines = Strings::Split(Escaped(news.announcementLocText.at(language)), "\n");
    picture = Strings::Replace(picture, "{headline}", lines.front());
    return Strings::Replace(picture, "{text}", lines.back());
}

HttpResponse Feedback(const std::string& form) {
    if (form.size() > kLongestFeedback) return {.status = 413};
    // Line breaks become spaces, so that each form stays one line of the file.
    return {.status = LineFile(Profile::Path("feedback.txt")).Append(Strings::Replace(form, "\n", " ")) ? 200 : 500};
}

}  // namespace

std::optional<HttpResponse> WebSite::Answer(const std::string& address, const HttpRequest& request) {
    const Url url = Url::Parse(request.url).value_or(Url());
    if (url.path == "/") return Found("Kestova local server");
    if (url.path == "/discover") return Discovery(url, address);
    if (url.path == "/feedback" && request.method == HttpMethod::Post) return Feedback(request.body);
    for (const auto& news : content_.config.announcements) {
        for (const auto& [language, picture] : news->announcementLocBanner) {
            if (address + url.path != picture) continue;
            if (const std::string* drawn = Picture(*news, language)) return Found(*drawn);
            // Nothing here means "not yet" rather than "not found", so the request has to be asked
            // again later.
            return std::nullopt;
        }
        if (address + url.path == news->announcementTargetUrl) {
            // The page embeds the SVG itself, so it needs no drawn picture. It uses the "loc_en"
            // text, which each announcement must therefore have.
            return Found("<!DOCTYPE html><meta charset=\"utf-8\"><title>Kestova</title>" + Banner(*news, "loc_en"));
        }
    }
    return HttpResponse{.status = 404};
}

size_t WebSite::PicturesDrawn() const {
    // An entry exists from the first request on, so the size of the map would also count pictures
    // still being drawn.
    return std::ranges::count_if(pictures_, [](const auto& entry) { return entry.second.png.has_value(); });
}

const std::string* WebSite::Picture(const model::Announcement& news, const std::string& language) {
    Drawing& picture = pictures_[{news._id, language}];
    if (picture.png) return &*picture.png;
    if (!drawsAside) return &picture.png.emplace(SvgToPng(Banner(news, language)));
    // The future is valid from the start of the drawing until its result is taken, so repeated
    // requests do not start a second one.
    if (!picture.drawing.valid()) {
        // The toolkit starts on this thread; the drawing makes its own painter, fonts and image on its own.
        Graphics::EnsureStarted();
        // The SVG is built on the calling thread and moved into the task, which therefore never
        // reads the shared content. A future from std::async waits in its destructor, so
        // destroying the site waits for a drawing under way.
        picture.drawing = std::async(std::launch::async, [svg = Banner(news, language)] {
            // Behind the game's own threads, so that it takes no time from their frames on a machine of one core.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
            return SvgToPng(svg);
        });
    }
    // A wait of zero only polls, so the calling thread is not held up.
    if (picture.drawing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // Taking the result empties the future; from here on `png` is what answers.
    picture.png = picture.drawing.get();
    return &*picture.png;
}

// Each language that has a text gets a picture address below the announcement's own, such as
// address/news/id/loc_en.png.
void PublishNews(ServerContent& content, const std::string& address) {
    for (const auto& news : content.config.announcements) {
        news->announcementTargetUrl = fmt::format("{}/news/{}", address, news->_id);
        for (const auto& [language, text] : news->announcementLocText) {
            news->announcementLocBanner[language] = fmt::format("{}/{}.png", news->announcementTargetUrl, language);
        }
    }
}

}  // namespace Vantrel::Kestova::LocalServer
