/*
 * Runs FFmpeg on a background thread and hands over finished pictures through a short queue.
 * Decode opens a Reader for each round of the film, takes frames from it and passes them to Put,
 * which waits while the queue is full; Take empties the queue from the other side without waiting
 * for a frame. Errors are thrown up to the thread's function and leave as a Failure, the last
 * thing in the queue. The stop token ends both the wait for room and FFmpeg's blocking reads.
 */
#include "Engine/render/VideoDecoder.h"

#include <dlfcn.h>
#include <fmt/core.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

// Bounds the memory, since each waiting frame is a whole uncompressed picture.
constexpr size_t framesAhead = 3;
/// Larger films are shrunk to this many pixels along their longer side.
constexpr float longestSide = 1280;

/// FFmpeg brings in more than a hundred other libraries. Linking it would make every start pay for
/// them in time and memory, so it is loaded when the first film is opened.
struct Library {
    static const Library& Get() {
        // Loaded by the first caller. If loading throws, the static stays unmade and the next call
        // tries again.
        static const Library library;
        return library;
    }

    static void* Open(const char* name, int version) {
        // Asks for the major version of the headers compiled in, because the code reads fields of
        // FFmpeg's structs directly and their layout may change between major versions.
        void* handle = dlopen(fmt::format("lib{}.so.{}", name, version).c_str(), RTLD_LAZY);
        if (!handle) throw std::runtime_error(dlerror());
        return handle;
    }
    static void* Find(void* handle, const char* name) {
        void* function = dlsym(handle, name);
        if (!function) throw std::runtime_error(dlerror());
        return function;
    }

    // Members are initialised in the order they are declared, so these handles must stand above
    // the functions looked up in them.
    void* util = Open("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* codec = Open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* format = Open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* scale = Open("swscale", LIBSWSCALE_VERSION_MAJOR);

// Makes a member with the function's own name and exact type, so that calls are still checked by
// the compiler. The name is used only inside decltype, which needs no linking.
#define FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(library, #name))
    FUNCTION(util, av_dict_free);
    FUNCTION(util, av_dict_set);
    FUNCTION(util, av_frame_alloc);
    FUNCTION(util, av_frame_free);
    FUNCTION(util, av_log_set_level);
    FUNCTION(util, av_strerror);
    FUNCTION(codec, av_packet_alloc);
    FUNCTION(codec, av_packet_free);
    FUNCTION(codec, av_packet_unref);
    FUNCTION(codec, avcodec_alloc_context3);
    FUNCTION(codec, avcodec_free_context);
    FUNCTION(codec, avcodec_open2);
    FUNCTION(codec, avcodec_parameters_to_context);
    FUNCTION(codec, avcodec_receive_frame);
    FUNCTION(codec, avcodec_send_packet);
    FUNCTION(format, av_find_best_stream);
    FUNCTION(format, av_read_frame);
    FUNCTION(format, avformat_alloc_context);
    FUNCTION(format, avformat_close_input);
    FUNCTION(format, avformat_find_stream_info);
    FUNCTION(format, avformat_open_input);
    FUNCTION(scale, sws_freeContext);
    FUNCTION(scale, sws_getCachedContext);
    FUNCTION(scale, sws_scale);
#undef FUNCTION
};

/// One pass through a film. Whatever goes wrong is thrown.
class Reader {
public:
    explicit Reader(std::stop_token stop) : stop(std::move(stop)) {
        av.av_log_set_level(AV_LOG_QUIET);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // Also runs after an Open that failed half way. The pointers not yet filled are null, which
    // these FFmpeg functions accept.
    ~Reader() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&decoder);
        av.avformat_close_input(&input);
    }

    void Open(const VideoDecoder::Source& source) {
        OpenInput(source);
        Check(av.avformat_find_stream_info(input, nullptr));
        const AVCodec* codec = nullptr;
        // Check throws if there is no video stream, so the index is never negative.
        stream = input->streams[Check(
            av.av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
        decoder = av.avcodec_alloc_context3(codec);
        Check(av.avcodec_parameters_to_context(decoder, stream->codecpar));
        Check(av.avcodec_open2(decoder, codec, nullptr));
    }

    /// None at the end.
    std::optional<VideoDecoder::Frame> Next() {
        // EAGAIN means that the decoder wants more input. One packet may yield no frame at all,
        // hence the loop around Feed.
        int result = 0;
        while ((result = av.avcodec_receive_frame(decoder, frame)) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return {};
        Check(result);
        const AVRational rate = stream->avg_frame_rate;
        // The time comes from the average rate: 25 frames a second give 0.04 seconds, which also
        // stands in when the rate is unknown.
        return VideoDecoder::Frame{Convert(), rate.num > 0 ? 1 / av_q2d(rate) : 0.04};
    }

private:
    /// Plain containers only: a playlist could name other addresses or local files.
    void OpenInput(const VideoDecoder::Source& source) {
        // A clip takes precedence when a url is given as well.
        const bool isFile = !source.clip.empty();
        if (!isFile && !source.url.starts_with("http://") && !source.url.starts_with("https://")) {
            throw std::runtime_error("the address is neither http nor https");
        }
        AVDictionary* options = nullptr;
        av.av_dict_set(&options, "protocol_whitelist", isFile ? "file" : "http,https,tcp,tls", 0);
        av.av_dict_set(&options, "format_whitelist", "mov,matroska,ogg", 0);
        av.av_dict_set(&options, "tls_verify", "1", 0);
        // In microseconds, so a silent connection fails after 15 seconds.
        av.av_dict_set(&options, "rw_timeout", "15000000", 0);

        input = av.avformat_alloc_context();
        // The context is allocated by hand so that the callback is in place while the input is
        // being opened. FFmpeg polls it during blocking work and gives up on a non-zero answer. It
        // keeps `this`, so the Reader must not move.
        input->interrupt_callback = {
            [](void* self) -> int { return static_cast<Reader*>(self)->stop.stop_requested(); },
            this};
        // The prefix keeps a colon in a file's path from being read as the end of a protocol's
        // name.
        const std::string address = isFile ? "file:" + source.clip.string() : source.url;
        const int result = av.avformat_open_input(&input, address.c_str(), nullptr, &options);
        // Freed before Check, which may throw. A failed open has already released the context and
        // set `input` to null.
        av.av_dict_free(&options);
        Check(result);
    }

    void Feed() {
        // Releases the data of the previous packet before the struct is filled again.
        av.av_packet_unref(packet);
        const int result = av.av_read_frame(input, packet);
        if (result == AVERROR_EOF) {
            // A null packet tells the decoder that the input is over. It then gives out the frames
            // it still holds, and after them the AVERROR_EOF that ends Next.
            Check(av.avcodec_send_packet(decoder, nullptr));
        } else if (Check(result); packet->stream_index == stream->index) {
            // Packets of other streams, such as sound, are dropped.
            Check(av.avcodec_send_packet(decoder, packet));
        }
    }

    Image Convert() {
        const Vec2 full(frame->width, frame->height);
        // The limit of 1 means a film is never enlarged: 2560 by 1440 gives 0.5, so 1280 by 720,
        // while 854 by 480 keeps its scale and only loses width to the rounding, down to 848.
        const float shrink = std::min(1.0f, longestSide / std::max(full.x, full.y));
        // The scaler writes whole groups of pixels, so a row must not end inside one.
        const Int2 size(std::max(int(full.x * shrink) / 16, 1) * 16, std::max(full.y * shrink, 1.0f));
        // Returns the same scaler while sizes and format stay the same, and otherwise replaces it,
        // so the result must be stored each time.
        scaler = av.sws_getCachedContext(scaler, frame->width, frame->height,
                                         static_cast<AVPixelFormat>(frame->format), size.x, size.y,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw std::runtime_error("its pixels are of an unknown kind");

        Image image(size);
        // FFmpeg writes the top row first but an Image starts at the bottom. Writing therefore
        // begins at the last row with a negative stride, -5120 bytes for a width of 1280.
        uint8_t* const topRow[4] = {&image.At(0, size.y - 1).r};
        const int downwards[4] = {-size.x * int(sizeof(Pixel))};
        av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, topRow, downwards);
        return image;
    }

    // FFmpeg reports errors as negative numbers. Other results are passed through, so a call can
    // be checked and used in one expression.
    int Check(int result) const {
        if (result >= 0) return result;
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av.av_strerror(result, text, sizeof text);
        throw std::runtime_error(text);
    }

    // Declared first because the initialisers of `packet` and `frame` call through it.
    const Library& av = Library::Get();
    std::stop_token stop;
    AVFormatContext* input = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    SwsContext* scaler = nullptr;
};

}  // namespace

// `thread` is the last member, so the queue and its lock exist before it starts, and it is stopped
// and joined before they are destroyed. The catch matters: an exception that left the thread's
// function would end the program.
VideoDecoder::VideoDecoder(Source source)
    : thread([this, source = std::move(source)](const std::stop_token& stop) {
          try {
              Decode(source, stop);
          } catch (const std::exception& error) {
              Put(Failure{error.what()}, stop);
          }
      }) {}

std::optional<VideoDecoder::Output> VideoDecoder::Take() {
    const std::lock_guard lock(mutex);
    if (queue.empty()) return {};
    Output output = std::move(queue.front());
    queue.pop_front();
    hasRoom.notify_one();
    return output;
}

void VideoDecoder::Decode(const Source& source, const std::stop_token& stop) {
    do {
        Reader reader(stop);
        reader.Open(source);
        std::optional<Frame> frame = reader.Next();
        // Without this, a looping film with no frames would be reopened for ever and report
        // nothing but ends.
        if (!frame) throw std::runtime_error("it has no pictures");
        for (; frame; frame = reader.Next()) {
            if (!Put(std::move(*frame), stop)) return;
        }
    } while (Put(End{}, stop) && source.loops);
}

bool VideoDecoder::Put(Output output, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Also returns when a stop is requested, even with the queue full. The push may then exceed
    // the limit by one, and the false result makes Decode return.
    hasRoom.wait(lock, stop, [this] { return queue.size() < framesAhead; });
    queue.push_back(std::move(output));
    return !stop.stop_requested();
}

}  // namespace Engine
