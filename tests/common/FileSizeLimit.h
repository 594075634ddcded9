#pragma once
// A full disk for one scope: while it lives, no file of this process can grow
// beyond maxBytes (RLIMIT_FSIZE), so writes fail with EFBIG exactly where a
// full disk fails them with ENOSPC - in the write() under Qt's buffer. The
// signal the limit raises is ignored for the scope, as a full disk raises
// none. Pipes and terminals are not limited, so test output still flows.
#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        m_bOk = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (m_bOk) {
            rlimit limit = m_previous;
            limit.rlim_cur = maxBytes;
            m_bOk = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_bOk)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_bOk; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_bOk = false;
};

} // namespace TestSupport
