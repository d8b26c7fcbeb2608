#pragma once
// While it lives, no file can grow past a few bytes, even for root: the
// writes of the process fail part-way.
#include <sys/resource.h>

#include <csignal>

namespace tarvel {

class LimiteTailleFichier {
public:
    LimiteTailleFichier() {
        ::getrlimit(RLIMIT_FSIZE, &ancienne_);
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = ancienne_;
        limite.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichier() {
        ::setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    LimiteTailleFichier(const LimiteTailleFichier&) = delete;
    LimiteTailleFichier& operator=(const LimiteTailleFichier&) = delete;

private:
    struct rlimit ancienne_ {};
    void (*ancienSignal_)(int) = nullptr;
};

}  // namespace tarvel
