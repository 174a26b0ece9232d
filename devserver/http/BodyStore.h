#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

// A request's body as it comes: in memory up to a bound, then in a file of its own that no other process sees and
// that goes with it, so that many large bodies coming at once hold little memory.
class BodyStore {
public:
    static constexpr std::size_t InMemory = 64 * 1024;

    BodyStore() = default;
    ~BodyStore();
    BodyStore(const BodyStore &) = delete;
    BodyStore &operator=(const BodyStore &) = delete;

    // False when the file cannot take it.
    bool append(std::string_view bytes);
    std::size_t size() const { return m_size; }
    // Up to `length` bytes from `offset`; -1 when the file cannot be read.
    ssize_t read(std::size_t offset, char *data, std::size_t length) const;
    // Forgets the body, and its file.
    void clear();

private:
    bool spill();

    std::string m_memory;
    int m_file = -1;
    std::size_t m_size = 0;
};
