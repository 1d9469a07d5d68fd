/*
 * Stream buffers over raw file descriptors. FdInBuf refills a 65536-byte buffer with one read per
 * underflow. FdOutBuf gathers output in a buffer of the same size and writes all of it whenever
 * the buffer fills or the stream syncs. Failed system calls become std::system_error, thrown from
 * inside the stream operation that met them.
 */
#include "tools/analyze/fd_stream.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

[[noreturn]] void ThrowErrno(const char* what) {
    // errno is read at the moment of the throw, before anything else can change it.
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

FdInBuf::int_type FdInBuf::underflow() {
    // Bytes still in the buffer are served without a system call.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(*gptr());
        }
        // A read of 0 bytes is the end of the input.
        if (got == 0) return traits_type::eof();
        if (errno != EINTR) ThrowErrno("cannot read the input");
        // The read was interrupted (EINTR). If the stop flag is set, for example by a Ctrl+C
        // handler, the input ends here. Otherwise the read is retried.
        if (stop_ != nullptr && stop_->load() != 0) return traits_type::eof();
    }
}

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutBuf::~FdOutBuf() {
    try {
        sync();
    } catch (const std::system_error&) {
        // The owner flushes and reports before it lets the buffer go.
    }
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
    // Called when the put area is full. sync empties it, which leaves room for `ch`. An eof `ch`
    // only flushes.
    sync();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int FdOutBuf::sync() {
    const char* const begin = pbase();
    const auto size = static_cast<std::size_t>(pptr() - begin);
    // The buffer is emptied first, so that a failed write is not tried again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // Failures throw rather than returning -1, so sync always returns 0 when it returns at all.
    WriteAll(begin, size);
    return 0;
}

void FdOutBuf::WriteAll(const char* data, std::size_t size) {
    // Handles partial writes. If 65536 bytes are pending and write accepts 4096, data moves on by
    // 4096 and the remaining 61440 are written next.
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write the output");
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}
