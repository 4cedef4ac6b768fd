#pragma once

#include <unistd.h>

namespace engine {

/// Owns an open file or socket of the system. A negative number is none.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

}  // namespace engine
