// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the heap allocations of the program it is put before (LD_PRELOAD),
// for scripts/benchmark.sh: every malloc, calloc, realloc, aligned
// allocation and operator new, made by any thread, by the main thread, and
// by the game's own code (called from the program or the zelwick libraries;
// the OpenGL driver, for one, allocates as it draws). The counts live in a
// file mapped into memory, so that the script reads them while the game runs:
//   BRINDLE_HEAP_COUNTS   the file: three 8-byte counts in native order,
//                         every thread's, the main thread's, the game's
// Allocations made before the library's constructor runs are not counted.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <new>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" void* __libc_malloc(size_t p_size);
extern "C" void* __libc_calloc(size_t p_count, size_t p_size);
extern "C" void* __libc_realloc(void* p_memory, size_t p_size);
extern "C" void* __libc_memalign(size_t p_alignment, size_t p_size);
extern "C" void __libc_free(void* p_memory);

namespace
{
	enum COUNT { COUNT__ALL, COUNT__MAIN_THREAD, COUNT__GAME, NO_OF_COUNTS };

	volatile uint64_t* counts = NULL;
	pid_t mainThread = 0;

	// The code of the program and of the zelwick libraries.
	struct Range
	{
		uintptr_t begin, end;
	};
	const int MAX_RANGES = 16;
	Range gameCode[MAX_RANGES];
	int noOfRanges = 0;

	int AddGameCode(dl_phdr_info* p_info, size_t, void*)
	{
		const bool program = p_info->dlpi_name == NULL || p_info->dlpi_name[0] == '\0';
		if (!program && strstr(p_info->dlpi_name, "libzelwick") == NULL)
			return 0;
		for (int i = 0; i < p_info->dlpi_phnum && noOfRanges < MAX_RANGES; ++i)
		{
			const ElfW(Phdr)& header = p_info->dlpi_phdr[i];
			if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0)
				gameCode[noOfRanges++] = { p_info->dlpi_addr + header.p_vaddr, p_info->dlpi_addr + header.p_vaddr + header.p_memsz };
		}
		return 0;
	}

	// Before the program starts, while only the main thread runs; every
	// library the program links is loaded by then.
	__attribute__((constructor)) void MapCounts()
	{
		mainThread = getpid();
		dl_iterate_phdr(AddGameCode, NULL);
		const char* path = getenv("BRINDLE_HEAP_COUNTS");
		if (path == NULL)
			return;
		const int file = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
		if (file < 0)
			return;
		if (ftruncate(file, NO_OF_COUNTS * sizeof(uint64_t)) == 0)
		{
			void* mapped = mmap(NULL, NO_OF_COUNTS * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
			if (mapped != MAP_FAILED)
				counts = static_cast<volatile uint64_t*>(mapped);
		}
		close(file);
	}

	bool GameCode(const void* p_caller)
	{
		const uintptr_t address = reinterpret_cast<uintptr_t>(p_caller);
		for (int i = 0; i < noOfRanges; ++i)
			if (address >= gameCode[i].begin && address < gameCode[i].end)
				return true;
		return false;
	}

	void Count(const void* p_caller)
	{
		if (counts == NULL)
			return;
		__atomic_add_fetch(&counts[COUNT__ALL], 1, __ATOMIC_RELAXED);
		if (static_cast<pid_t>(syscall(SYS_gettid)) == mainThread)
			__atomic_add_fetch(&counts[COUNT__MAIN_THREAD], 1, __ATOMIC_RELAXED);
		if (GameCode(p_caller))
			__atomic_add_fetch(&counts[COUNT__GAME], 1, __ATOMIC_RELAXED);
	}

	void* Allocated(void* p_memory)
	{
		if (p_memory == NULL)
			throw std::bad_alloc();
		return p_memory;
	}
}

extern "C" void* malloc(size_t p_size)
{
	Count(__builtin_return_address(0));
	return __libc_malloc(p_size);
}

extern "C" void* calloc(size_t p_count, size_t p_size)
{
	Count(__builtin_return_address(0));
	return __libc_calloc(p_count, p_size);
}

extern "C" void* realloc(void* p_memory, size_t p_size)
{
	Count(__builtin_return_address(0));
	return __libc_realloc(p_memory, p_size);
}

extern "C" void* memalign(size_t p_alignment, size_t p_size)
{
	Count(__builtin_return_address(0));
	return __libc_memalign(p_alignment, p_size);
}

extern "C" void* aligned_alloc(size_t p_alignment, size_t p_size)
{
	Count(__builtin_return_address(0));
	return __libc_memalign(p_alignment, p_size);
}

extern "C" int posix_memalign(void** p_memory, size_t p_alignment, size_t p_size)
{
	Count(__builtin_return_address(0));
	*p_memory = __libc_memalign(p_alignment, p_size);
	return *p_memory != NULL ? 0 : ENOMEM;
}

// Here rather than in the C++ library, so that the caller is the game's code.
void* operator new(size_t p_size)
{
	Count(__builtin_return_address(0));
	return Allocated(__libc_malloc(p_size));
}

void* operator new[](size_t p_size)
{
	Count(__builtin_return_address(0));
	return Allocated(__libc_malloc(p_size));
}

void operator delete(void* p_memory) noexcept
{
	__libc_free(p_memory);
}

void operator delete[](void* p_memory) noexcept
{
	__libc_free(p_memory);
}

void operator delete(void* p_memory, size_t) noexcept
{
	__libc_free(p_memory);
}

void operator delete[](void* p_memory, size_t) noexcept
{
	__libc_free(p_memory);
}
