/*
 * Draws the frames of a film from a colour function and encodes them as an MP4 held in memory. For
 * each frame, Fill has DrawFilmFrame make an RGB picture and turns it into the three planes that
 * the encoder takes. The encoder's packets go to the muxer, which writes through Sink's two
 * callbacks. FrameDrawing does the drawing, splitting blocks until their inside can be blended
 * from their corners. The order in WriteFilm matters: the header comes before the first packet,
 * and the encoder is emptied before the trailer, which completes the file.
 */
#include "pack/film_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "base/errors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace kage::pack {
namespace {

constexpr int kWriteBufferSize = 64 * 1024;
// Bits a second: enough for flat colours and sharp edges at the size of a desktop screen.
constexpr int64_t kBitRate = 6'000'000;
// How far a block's middle may stray from the blend of its corners, and its corners from one another, for the block
// to count as flat: about one step of an 8-bit channel, and a gradient's change over a block.
constexpr float kFlatMiddle = 1.0f / 255;
constexpr float kFlatCorners = 24.0f / 255;
// A player that seeks must decode from a key frame, so this bounds how many frames it goes through
// first.
constexpr int kFramesBetweenKeyFrames = 12;

// A growing buffer that the muxer may seek in, since an MP4 file's index is written last and points back.
struct Sink {
    Bytes bytes;
    size_t at = 0;

    // Overwrites what lies at `at` and grows the buffer only past its end. With 100 bytes and `at`
    // at 40, writing 8 bytes replaces 40 to 47 and the size stays 100.
    static int Write(void* opaque, uint8_t* data, int size) {
        Sink& sink = *static_cast<Sink*>(opaque);
        if (sink.bytes.size() < sink.at + size) sink.bytes.resize(sink.at + size);
        std::memcpy(sink.bytes.data() + sink.at, data, size);
        sink.at += size;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        Sink& sink = *static_cast<Sink*>(opaque);
        // A question about the length, not a move, so `at` must stay as it is.
        if (whence == AVSEEK_SIZE) return static_cast<int64_t>(sink.bytes.size());
        const int64_t base = whence == SEEK_CUR   ? static_cast<int64_t>(sink.at)
                             : whence == SEEK_END ? static_cast<int64_t>(sink.bytes.size())
                                                  : 0;
        // A negative position would wrap to a huge one in `at`. One past the end is accepted, and
        // the next Write grows the buffer up to it.
        if (base + offset < 0) return -1;
        sink.at = static_cast<size_t>(base + offset);
        return base + offset;
    }
};

// FFmpeg reports failure by negative numbers only. A positive status can be a success, as it can
// be from avformat_write_header, so the test must not be for nonzero.
void Check(int status, const char* what) {
    if (status < 0) throw Error(fmt::format("the film cannot be made: {} fails", what));
}

// Adding a half before the cast, which cuts off the fraction, rounds to the nearest whole number.
// The clamp comes first, so the most that is cast is 255.5, which still gives 255.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f); }

// The largest difference in a single channel; alpha does not count.
float Distance(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// Studio-range BT.601, which a decoder assumes of a film that says nothing of its colours.
void Fill(AVFrame& frame, const FilmShape& shape, int index, const FilmPixel& pixel) {
    const std::vector<Color> picture = DrawFilmFrame(shape, index, pixel);
    for (int row = 0; row < shape.height; ++row) {
        for (int x = 0; x < shape.width; ++x) {
            const Color c = picture[row * shape.width + x];
            // Black gives 16 and white 16 + 219 = 235. Rows are linesize apart rather than the
            // width, since FFmpeg may pad them.
            frame.data[0][row * frame.linesize[0] + x] = Byte(16 + 219 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
        }
    }
    // In 4:2:0 one colour sample stands for two by two pixels, so their average is taken. The even
    // size that WriteFilm insists on keeps the second row and column inside the picture.
    for (int row = 0; row < shape.height / 2; ++row) {
        for (int x = 0; x < shape.width / 2; ++x) {
            Color sum;
            sum.a = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                sum = sum + picture[(2 * row + dy) * shape.width + 2 * x + dx];
            const Color c = sum * 0.25f;
            // The weights add up to zero, so any grey gives 128. Pure blue gives 128 + 112 = 240.
            frame.data[1][row * frame.linesize[1] + x] =
                Byte(128 + 224 * (-0.1687f * c.r - 0.3313f * c.g + 0.5f * c.b));
            frame.data[2][row * frame.linesize[2] + x] = Byte(128 + 224 * (0.5f * c.r - 0.4187f * c.g - 0.0813f * c.b));
        }
    }
}

}  // namespace

namespace {

// A frame being drawn: which pixels `pixel` has given, and the rest filled in between them.
class FrameDrawing {
public:
    FrameDrawing(const FilmShape& shape, int frame, const FilmPixel& pixel)
        : mWidth(shape.width),
          mHeight(shape.height),
          mFrame(frame),
          mPixel(pixel),
          mPicture(static_cast<size_t>(mWidth) * mHeight),
          mIsDrawn(mPicture.size()) {}

    // The block between the corners (x0, y0) and (x1, y1), both included.
    void Block(int x0, int y0, int x1, int y1) {
        // Ends the recursion: a block of 16 is split to 8, 4 and then 2, where each pixel is asked
        // for. It also keeps the divisors below from being zero.
        if (x1 - x0 <= 2 || y1 - y0 <= 2) {
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) Drawn(x, y);
            }
            return;
        }
        const int xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
        const Color c00 = Drawn(x0, y0), c10 = Drawn(x1, y0), c01 = Drawn(x0, y1), c11 = Drawn(x1, y1);
        const Color middle = Drawn(xm, ym);
        // Bilinear: along the two horizontal edges first, then between them.
        const auto blend = [&](int x, int y) {
            const float tx = static_cast<float>(x - x0) / (x1 - x0), ty = static_cast<float>(y - y0) / (y1 - y0);
            return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
        };
        // Both tests are needed. With black on the left, white on the right and a mid-grey middle,
        // the middle matches the blend exactly, and only the distance between the corners reveals
        // that the block may hold an edge.
        const bool flat = Distance(middle, blend(xm, ym)) <= kFlatMiddle &&
                          std::max({Distance(c00, c10), Distance(c00, c01), Distance(c00, c11)}) <= kFlatCorners;
        if (!flat) {
            // The quarters share the lines through the middle. Drawn remembers its answers, so the
            // shared pixels cost nothing more.
            Block(x0, y0, xm, ym);
            Block(xm, y0, x1, ym);
            Block(x0, ym, xm, y1);
            Block(xm, ym, x1, y1);
            return;
        }
        // Plain arithmetic, since this runs for nearly every pixel of a film.
        for (int y = y0; y <= y1; ++y) {
            // Only the two ends of a row are blended; between them the colour changes by a
            // constant step for each pixel.
            const float ty = static_cast<float>(y - y0) / (y1 - y0);
            const Color left = Color::LerpUnclamped(c00, c01, ty), right = Color::LerpUnclamped(c10, c11, ty);
            const float dr = (right.r - left.r) / (x1 - x0), dg = (right.g - left.g) / (x1 - x0),
                        db = (right.b - left.b) / (x1 - x0);
            const size_t row = Index(x0, y);
            for (int step = 0; step <= x1 - x0; ++step) {
                // Exact colours, such as the corners or those of a split neighbour, win over the
                // blend. Blended pixels are not marked as drawn, so a neighbour that shares this
                // edge can still replace them.
                if (mIsDrawn[row + step]) continue;
                mPicture[row + step] = {left.r + dr * step, left.g + dg * step, left.b + db * step};
            }
        }
    }

    // Leaves the drawing without its picture while mIsDrawn still has its marks, so nothing may be
    // drawn afterwards.
    std::vector<Color> Take() { return std::move(mPicture); }

private:
    // Row by row from the top, while `pixel` counts from the lower left.
    size_t Index(int x, int y) const { return static_cast<size_t>(mHeight - 1 - y) * mWidth + x; }

    // What `pixel` gives for (x, y), asked once.
    Color Drawn(int x, int y) {
        const size_t index = Index(x, y);
        if (!mIsDrawn[index]) {
            mPicture[index] = mPixel(x, y, mFrame);
            mIsDrawn[index] = true;
        }
        return mPicture[index];
    }

    int mWidth, mHeight, mFrame;
    // The caller's function, not a copy, so it must outlive the drawing.
    const FilmPixel& mPixel;
    // Declared before mIsDrawn, since the constructor takes the size of that one from this one.
    std::vector<Color> mPicture;
    std::vector<bool> mIsDrawn;
};

}  // namespace

std::vector<Color> DrawFilmFrame(const FilmShape& shape, int frame, const FilmPixel& pixel) {
    FrameDrawing drawing(shape, frame, pixel);
    // Blocks share their borders, as both corners are included: a width of 40 gives 0 to 16, 16 to
    // 32 and 32 to 39. A width of 33 stops after 16 to 32, as the last column is then already
    // covered. The picture must be at least two pixels each way.
    for (int y0 = 0; y0 < shape.height - 1; y0 += kFilmBlock) {
        for (int x0 = 0; x0 < shape.width - 1; x0 += kFilmBlock)
            drawing.Block(x0, y0, std::min(x0 + kFilmBlock, shape.width - 1),
                          std::min(y0 + kFilmBlock, shape.height - 1));
    }
    return drawing.Take();
}

Bytes WriteFilm(const FilmShape& shape, const FilmPixel& pixel) {
    if (shape.width < 2 || shape.height < 2 || shape.width % 2 || shape.height % 2 || shape.framesPerSecond <= 0 ||
        shape.frameCount <= 0)
        throw Error("a film needs an even size, a frame rate and frames");

    AVFormatContext* raw = nullptr;
    Check(avformat_alloc_output_context2(&raw, nullptr, "mp4", nullptr), "the MP4 writer");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> muxer(raw, &avformat_free_context);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) throw Error("the film cannot be made: there is no MPEG-4 encoder");

    const auto freeEncoder = [](AVCodecContext* context) { avcodec_free_context(&context); };
    const std::unique_ptr<AVCodecContext, decltype(freeEncoder)> encoder(avcodec_alloc_context3(codec), freeEncoder);
    encoder->width = shape.width;
    encoder->height = shape.height;
    // One tick is one frame, so a frame's index serves as its time.
    encoder->time_base = {1, shape.framesPerSecond};
    encoder->framerate = {shape.framesPerSecond, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->bit_rate = kBitRate;
    encoder->gop_size = kFramesBetweenKeyFrames;
    // Such a format keeps the codec's headers once, at the front of the file. The flag must be set
    // before the encoder is opened, and the parameters copied after it, so that the stream gets
    // those headers.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder.get(), codec, nullptr), "the encoder");

    AVStream* stream = avformat_new_stream(muxer.get(), nullptr);
    if (!stream) throw Error("the film cannot be made: no stream");
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()), "the stream");
    stream->time_base = encoder->time_base;

    // Declared before the writer, which keeps a pointer to it and so must be destroyed first.
    Sink sink;
    const auto freeWriter = [](AVIOContext* context) {
        // avio_context_free leaves the buffer alone. It is freed through the context because
        // FFmpeg may have replaced the one allocated below.
        av_freep(&context->buffer);
        avio_context_free(&context);
    };
    const std::unique_ptr<AVIOContext, decltype(freeWriter)> writer(
        avio_alloc_context(static_cast<unsigned char*>(av_malloc(kWriteBufferSize)), kWriteBufferSize, 1, &sink,
                           nullptr, &Sink::Write, &Sink::Seek),
        freeWriter);
    muxer->pb = writer.get();
    Check(avformat_write_header(muxer.get(), nullptr), "the header");

    const auto freePacket = [](AVPacket* packet) { av_packet_free(&packet); };
    const std::unique_ptr<AVPacket, decltype(freePacket)> packet(av_packet_alloc(), freePacket);
    const auto drain = [&] {
        // One picture may yield no packet or several. The loop stops at a negative status: EAGAIN
        // when the encoder wants another picture, or the end of the stream after the flush.
        while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
            // Without it the last frame would have no time of its own, and the film would end as it appears.
            if (packet->duration <= 0) packet->duration = 1;
            // avformat_write_header may have changed the stream's time base. If it chose 1/12800
            // for 25 frames a second, one frame becomes 512 ticks.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This takes over the packet's data and leaves it blank, ready for the next round.
            Check(av_interleaved_write_frame(muxer.get(), packet.get()), "writing a frame");
        }
    };
    const auto freeFrame = [](AVFrame* frame) { av_frame_free(&frame); };
    const std::unique_ptr<AVFrame, decltype(freeFrame)> frame(av_frame_alloc(), freeFrame);
    frame->format = encoder->pix_fmt;
    frame->width = shape.width;
    frame->height = shape.height;
    Check(av_frame_get_buffer(frame.get(), 0), "a picture");
    for (int index = 0; index < shape.frameCount; ++index) {
        // The encoder may still refer to the last picture. In that case this gives the frame a
        // buffer of its own, so that Fill does not draw over one in use.
        Check(av_frame_make_writable(frame.get()), "a picture");
        Fill(*frame, shape, index, pixel);
        frame->pts = index;
        Check(avcodec_send_frame(encoder.get(), frame.get()), "encoding");
        drain();
    }
    // A null frame tells the encoder that no more will come, so that it hands out what it has held
    // back.
    Check(avcodec_send_frame(encoder.get(), nullptr), "encoding");
    drain();
    Check(av_write_trailer(muxer.get()), "the index");
    // Whatever is still in the writer's buffer must reach the sink before its bytes are moved out.
    avio_flush(writer.get());
    return std::move(sink.bytes);
}

}  // namespace kage::pack
