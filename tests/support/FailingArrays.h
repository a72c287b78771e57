// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FAILING_ARRAYS_H
#define FAILING_ARRAYS_H

// Memory running out, on demand: while a FailingArrays object lives, every
// array allocation (new[]) of at least the given number of bytes fails, as
// the larger allocations fail first when memory is short: new (std::nothrow)
// returns null and plain new throws std::bad_alloc. An upper size too makes
// one allocation fail among larger ones that must succeed.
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
	explicit FailingArrays(std::size_t p_bytes, std::size_t p_upTo = SIZE_MAX)
		: m_previousLeast(Least()), m_previousMost(Most())
	{
		Least() = p_bytes;
		Most() = p_upTo;
	}
	~FailingArrays()
	{
		Least() = m_previousLeast;
		Most() = m_previousMost;
	}
	FailingArrays(const FailingArrays&) = delete;
	FailingArrays& operator=(const FailingArrays&) = delete;

	// Allocations of a size from Least to Most fail.
	static bool Fails(std::size_t p_bytes)
	{
		return p_bytes >= Least() && p_bytes <= Most();
	}

private:
	static std::size_t& Least()
	{
		static std::size_t least = SIZE_MAX;
		return least;
	}
	static std::size_t& Most()
	{
		static std::size_t most = SIZE_MAX;
		return most;
	}

	std::size_t m_previousLeast;
	std::size_t m_previousMost;
};

void* operator new[](std::size_t p_bytes, const std::nothrow_t&) noexcept
{
	if (FailingArrays::Fails(p_bytes))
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
