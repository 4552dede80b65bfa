/*
 * Decodes a film from memory with FFmpeg into one reused texture and one complete sound clip. The
 * constructor opens the video, decodes its first frame and reads the whole sound through a second,
 * short-lived Track. From then on Show() pulls video frames until the next one lies in the future.
 * A Track reads the clip's bytes through its own callbacks, so the two streams never disturb each
 * other's position.
 */
#include "engine/video/internal/film.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace kage {
namespace {

constexpr int kReadBufferSize = 32 * 1024;
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
// Plain containers only: a playlist could make FFmpeg open other files and addresses.
constexpr const char* kContainers = "mov,mp4,matroska,webm,ogg,avi,yuv4mpegpipe";

}  // namespace

// One stream of a film, read frame by frame with a demuxer of its own.
class Film::Track {
public:
    // Each failure returns early and leaves mStream null, which makes NextFrame() return false.
    // The destructor copes with whatever had been set up by then.
    Track(ByteView file, AVMediaType type) : mFile(file) {
        av_log_set_level(AV_LOG_QUIET);
        // The callbacks get this object's address, so a Track must stay where it was built.
        mReader = avio_alloc_context(static_cast<unsigned char*>(av_malloc(kReadBufferSize)), kReadBufferSize, 0, this,
                                     &Read, nullptr, &Seek);
        mDemuxer = avformat_alloc_context();
        mDemuxer->pb = mReader;
        // The context frees its option strings itself, so it needs a copy from FFmpeg's own
        // allocator.
        mDemuxer->format_whitelist = av_strdup(kContainers);
        // On failure this call frees the context and sets mDemuxer to null.
        if (avformat_open_input(&mDemuxer, "", nullptr, nullptr) < 0) return;
        if (avformat_find_stream_info(mDemuxer, nullptr) < 0) return;

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(mDemuxer, type, -1, -1, &codec, 0);
        if (index < 0) return;
        mDecoder = avcodec_alloc_context3(codec);
        if (avcodec_parameters_to_context(mDecoder, mDemuxer->streams[index]->codecpar) < 0) return;
        if (avcodec_open2(mDecoder, codec, nullptr) >= 0) mStream = mDemuxer->streams[index];
    }
    ~Track() {
        sws_freeContext(mScaler);
        av_frame_free(&mFrame);
        av_packet_free(&mPacket);
        avcodec_free_context(&mDecoder);
        avformat_close_input(&mDemuxer);
        // Closing the demuxer leaves a caller's reader alone, so it is freed here, and only after
        // the demuxer that uses it. The buffer is taken from the reader because FFmpeg may have
        // replaced the one first allocated.
        av_freep(&mReader->buffer);
        avio_context_free(&mReader);
    }

    // False at the end, and where the stream is damaged beyond reading.
    bool NextFrame() {
        while (mStream) {
            // The decoder is asked first and fed only when it wants more, since one packet may
            // yield several frames or none.
            const int result = avcodec_receive_frame(mDecoder, mFrame);
            if (result != AVERROR(EAGAIN)) return result == 0;
            const bool atEnd = av_read_frame(mDemuxer, mPacket) < 0;
            // Packets of other streams are dropped. At the end a null packet makes the decoder
            // give out the frames it still holds, after which it reports the end and the loop
            // returns false.
            if (atEnd || mPacket->stream_index == mStream->index)
                avcodec_send_packet(mDecoder, atEnd ? nullptr : mPacket);
            av_packet_unref(mPacket);
        }
        return false;
    }

    const AVFrame& Frame() const { return *mFrame; }
    // Call only after NextFrame() has succeeded, as the demuxer may otherwise be null. An unknown
    // duration is negative and counts as 0.
    double Length() const { return std::max<double>(0, mDemuxer->duration) / AV_TIME_BASE; }
    double FrameSeconds() const {
        // Times count from the stream's own start. With a time base of 1/90000, a start of 9000
        // and a timestamp of 99000, the frame is due at 1 second.
        const int64_t start = mStream->start_time == AV_NOPTS_VALUE ? 0 : mStream->start_time;
        return static_cast<double>(mFrame->best_effort_timestamp - start) * av_q2d(mStream->time_base);
    }

    void CopyFrameTo(Texture& picture) {
        // Reuses the scaler while sizes and format stay the same, and replaces it when a frame
        // differs from the last. The output keeps the texture's size either way.
        mScaler =
            sws_getCachedContext(mScaler, mFrame->width, mFrame->height, AVPixelFormat(mFrame->format), picture.Width(),
                                 picture.Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!mScaler) return;
        // The scaler writes whole vector registers, so it needs padded rows; a texture's also run from the bottom up.
        const int rowSize = picture.Width() * 4;
        // A picture 100 pixels wide has rows of 400 bytes, which are aligned to 448 and padded to
        // 512.
        const int stride[4] = {FFALIGN(rowSize, 64) + 64};
        mRows.resize(static_cast<size_t>(stride[0]) * picture.Height());
        uint8_t* const planes[4] = {mRows.data()};
        sws_scale(mScaler, mFrame->data, mFrame->linesize, 0, mFrame->height, planes, stride);
        uint8_t* const pixels = picture.EditPixels().data();
        for (int y = 0; y < picture.Height(); ++y) {
            std::memcpy(pixels + y * rowSize, &mRows[(picture.Height() - 1 - y) * stride[0]], rowSize);
        }
    }

    std::vector<int16_t> ReadAllSamples() {
        std::vector<int16_t> samples;
        AVFrame* stereo = av_frame_alloc();
        // Left unconfigured: the first swr_convert_frame() sets it up from the two frames it is
        // given.
        SwrContext* resampler = swr_alloc();
        while (NextFrame()) {
            // The resampler needs a definite layout, so a bare channel count gets the default one
            // for that number.
            if (mFrame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
                av_channel_layout_default(&mFrame->ch_layout, mFrame->ch_layout.nb_channels);
            }
            // Clearing the frame also wipes its format, so that is set again for each pass; with
            // no buffer attached, the conversion allocates one that fits.
            av_frame_unref(stereo);
            av_channel_layout_default(&stereo->ch_layout, kSoundChannels);
            stereo->format = AV_SAMPLE_FMT_S16;
            stereo->sample_rate = kSoundRate;
            // A failed conversion ends the sound here and keeps the samples gathered so far.
            if (swr_convert_frame(resampler, stereo, mFrame) < 0) break;
            const auto* first = reinterpret_cast<const int16_t*>(stereo->data[0]);
            // The samples are interleaved, so both channels lie in the first plane, and nb_samples
            // counts them per channel.
            samples.insert(samples.end(), first, first + stereo->nb_samples * kSoundChannels);
        }
        swr_free(&resampler);
        av_frame_free(&stereo);
        return samples;
    }

private:
    static int Read(void* self, uint8_t* buffer, int size) {
        Track& track = *static_cast<Track*>(self);
        const size_t count = std::min<size_t>(size, track.mFile.size() - track.mOffset);
        // FFmpeg expects the end as an error code, not as a count of zero.
        if (count == 0) return AVERROR_EOF;
        std::memcpy(buffer, track.mFile.data() + std::exchange(track.mOffset, track.mOffset + count), count);
        return static_cast<int>(count);
    }

    static int64_t Seek(void* self, int64_t offset, int whence) {
        Track& track = *static_cast<Track*>(self);
        const auto size = static_cast<int64_t>(track.mFile.size());
        // This is a question about the size, and must not move the position.
        if (whence & AVSEEK_SIZE) return size;
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
        return track.mOffset = offset;
    }

    // Only a view, so the bytes must outlive the track; Film holds the clip for that reason.
    ByteView mFile;
    size_t mOffset = 0;
    AVIOContext* mReader = nullptr;
    AVFormatContext* mDemuxer = nullptr;
    AVCodecContext* mDecoder = nullptr;
    // Null unless everything opened.
    const AVStream* mStream = nullptr;
    AVPacket* mPacket = av_packet_alloc();
    AVFrame* mFrame = av_frame_alloc();
    SwsContext* mScaler = nullptr;
    Bytes mRows;
};

Film::Film(Shared<VideoClip> clip) : mClip(clip), mVideo(std::make_unique<Track>(clip->file, AVMEDIA_TYPE_VIDEO)) {
    mHasNext = mVideo->NextFrame();
    if (!mHasNext) throw Error("film " + clip->name + " is damaged, or of a kind that cannot be played");
    mLength = mVideo->Length();
    // The first frame fixes the texture's size for the whole film.
    mPicture = MakeShared<Texture>(mVideo->Frame().width, mVideo->Frame().height);
    mPicture->wrap = TextureWrap::Clamp;
    mVideo->CopyFrameTo(*mPicture);

    // A film without a readable sound stream yields no samples, and mSound stays null.
    std::vector<int16_t> samples = Track(clip->file, AVMEDIA_TYPE_AUDIO).ReadAllSamples();
    if (!samples.empty()) mSound = MakeShared<AudioClip>(clip->name, std::move(samples), kSoundChannels, kSoundRate);
}

// Defined here because destroying the unique_ptr needs the complete Track.
Film::~Film() = default;

void Film::Show(double seconds) {
    // Stores the new moment and compares it with the old one. Show(2) after Show(5) opens a new
    // track, as a track only reads forwards.
    if (seconds < std::exchange(mShown, seconds)) {
        mVideo = std::make_unique<Track>(mClip->file, AVMEDIA_TYPE_VIDEO);
        mHasNext = mVideo->NextFrame();
    }
    // At 25 frames a second, Show(0.1) copies the frames due at 0, 0.04 and 0.08 and holds the one
    // due at 0.12. After the last frame the picture simply stays.
    for (; mHasNext && mVideo->FrameSeconds() <= seconds; mHasNext = mVideo->NextFrame())
        mVideo->CopyFrameTo(*mPicture);
}

}  // namespace kage
