#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <string>

/// While it lives no file can grow beyond its size of now, nor past the given size, as on a disk that is full.
class NoRoom
{
public:
    explicit NoRoom(rlim_t i_Bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_Before;
        none.rlim_cur = i_Bytes;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};

/// While it lives, this thread can't write in the folder or in its files. A superuser would write there whatever the
/// modes say, so it also gives up, for the while, its power to pass over them.
class ReadOnly
{
public:
    explicit ReadOnly(std::string i_Folder) : m_Folder(std::move(i_Folder))
    {
        struct stat before
        {
        };
        stat(m_Folder.c_str(), &before);
        m_Mode = before.st_mode & 07777;
        chmod(m_Folder.c_str(), 0555);
        if (geteuid() != 0 || syscall(SYS_capget, &m_Header, m_Before) != 0)
            return;
        __user_cap_data_struct without[2] = {m_Before[0], m_Before[1]};
        without[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        m_IsLowered = syscall(SYS_capset, &m_Header, without) == 0;
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly()
    {
        if (m_IsLowered)
            syscall(SYS_capset, &m_Header, m_Before);
        chmod(m_Folder.c_str(), m_Mode);
    }

private:
    std::string m_Folder;
    mode_t m_Mode = 0755;
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Before[2]{};
    bool m_IsLowered = false;
};
