/*
 * Packs a text into one gzip member and unpacks a member whose size is known beforehand, each with
 * a single zlib stream over buffers held whole in memory. Both methods check the sizes, start the
 * stream, run it with Z_FINISH and release it on every path after a successful start. Failures are
 * logged and come back as nullopt.
 */
#include "core/solution/Gzip.h"

#include <limits>

#include <zlib.h>

#include "core/Logger.h"

namespace {

// gzip wrapper with the largest window.
constexpr int kGzipWindowBits = 15 + 16;

// zlib leaves msg null for some errors, so the detail is optional. The stream must not have been
// ended yet when its message is read.
void LogZlibError(std::string_view what, const z_stream& stream) {
    std::string message(":: Gzip :: ");
    message += what;
    if (stream.msg != nullptr) {
        message += ": ";
        message += stream.msg;
    }
    Logger::Error(message);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Gzip::Compress(std::string_view data) {
    // zlib counts its input in uInt, so a larger size would be cut short by the cast below.
    if (data.size() > std::numeric_limits<uInt>::max()) {
        Logger::Error(":: Gzip :: Compress :: input too large");
        return std::nullopt;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        LogZlibError("Compress :: deflateInit2 failed", stream);
        return std::nullopt;
    }
    // deflateBound needs the initialised stream and gives the worst-case size, which lets one
    // deflate call finish. Any result but Z_STREAM_END therefore counts as a failure.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    // zlib does not write through next_in; the cast only satisfies its C signature.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        LogZlibError("Compress :: deflate failed", stream);
        deflateEnd(&stream);
        return std::nullopt;
    }
    // The bound is usually larger than the result, so the buffer shrinks to the bytes written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> Gzip::DecompressExact(std::span<const std::uint8_t> member, std::size_t size) {
    if (member.size() > std::numeric_limits<uInt>::max() || size > std::numeric_limits<uInt>::max()) {
        Logger::Error(":: Gzip :: DecompressExact :: input too large");
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        LogZlibError("DecompressExact :: inflateInit2 failed", stream);
        return std::nullopt;
    }
    std::string out(size, '\0');
    stream.next_in = const_cast<Bytef*>(member.data());
    stream.avail_in = static_cast<uInt>(member.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Input and output are both complete, so one call should reach the end. Z_BUF_ERROR means that
    // it ran out of either.
    int result = inflate(&stream, Z_FINISH);
    if (result == Z_BUF_ERROR && stream.avail_out == 0 && stream.avail_in > 0) {
        // The buffer is full; the member may still end without further output
        // (its trailer), or it holds more than announced. One spare byte tells.
        Bytef spare = 0;
        stream.next_out = &spare;
        stream.avail_out = 1;
        result = inflate(&stream, Z_FINISH);
        // A filled spare byte proves excess data: with size 5 and a member of 6 bytes, the sixth
        // lands here. If only the trailer was left, the spare stays unused and total_out is still
        // 5.
        if (stream.avail_out == 0) {
            Logger::Error(":: Gzip :: DecompressExact :: the stream holds more bytes than announced");
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    const std::size_t produced = stream.total_out;
    const std::size_t unread = stream.avail_in;
    if (result != Z_STREAM_END) {
        if (result == Z_DATA_ERROR) {
            LogZlibError("DecompressExact :: damaged stream", stream);
        } else {
            Logger::Error(":: Gzip :: DecompressExact :: the stream ends early after " + std::to_string(produced) +
                          " of " + std::to_string(size) + " bytes");
        }
        inflateEnd(&stream);
        return std::nullopt;
    }
    inflateEnd(&stream);
    // A member can also end properly but too soon, for example after 3 of 5 announced bytes, which
    // zlib itself reports as success.
    if (produced != size) {
        Logger::Error(":: Gzip :: DecompressExact :: " + std::to_string(produced) + " bytes instead of the " +
                      std::to_string(size) + " announced");
        return std::nullopt;
    }
    // inflate stops at the end of the first member, so a second member or padding shows up as
    // unread input.
    if (unread > 0) {
        Logger::Error(":: Gzip :: DecompressExact :: data after the gzip member");
        return std::nullopt;
    }
    return out;
}
