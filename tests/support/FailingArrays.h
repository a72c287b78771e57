#ifndef FAILING_ARRAYS_H
#define FAILING_ARRAYS_H

// Memory running out, on demand: while a FailingArrays object lives, every
// array allocation (new[]) of at least the given number of bytes fails, as
// the larger allocations fail first when memory is short: new (std::nothrow)
// returns null and plain new throws std::bad_alloc.
//
// The header replaces the program's array forms of new and delete, so it is
// included in exactly one source file of a test program. They keep malloc
// and free underneath, which the sanitizers watch as before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

class FailingArrays
{
public:
	explicit FailingArrays(std::size_t p_bytes) : m_previous(Threshold())
	{
		Threshold() = p_bytes;
	}
	~FailingArrays()
	{
		Threshold() = m_previous;
	}
	FailingArrays(const FailingArrays&) = delete;
	FailingArrays& operator=(const FailingArrays&) = delete;

	// Allocations of this size or more fail.
	static std::size_t& Threshold()
	{
		static std::size_t threshold = SIZE_MAX;
		return threshold;
	}

private:
	std::size_t m_previous;
};

void* operator new[](std::size_t p_bytes, const std::nothrow_t&) noexcept
{
	if (p_bytes >= FailingArrays::Threshold())
		return nullptr;
	return std::malloc(p_bytes == 0 ? 1 : p_bytes);
}

void* operator new[](std::size_t p_bytes)
{
	void* memory = operator new[](p_bytes, std::nothrow);
	if (memory == nullptr)
		throw std::bad_alloc();
	return memory;
}

void operator delete[](void* p_memory) noexcept
{
	std::free(p_memory);
}

void operator delete[](void* p_memory, std::size_t) noexcept
{
	std::free(p_memory);
}

void operator delete[](void* p_memory, const std::nothrow_t&) noexcept
{
	std::free(p_memory);
}

#endif
