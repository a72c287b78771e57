// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2DataFile.h"

#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens one game data file as a stdio stream only when it is a regular file, reads it listing by
// listing into a high-level list, and records each failure on the queue with the file's name.
// OpenRegularFile decides between open, missing and not regular. Open and OpenIfPresent record
// that outcome, ReadListing and ReadOnlyListing read through the shared m_file, and Close releases
// it. Close is called on reopening, on a reading error, after the one listing and from the
// destructor. A listing may be read only after a successful Open or OpenIfPresent.
const char brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE[] = "(brindle2DataFile::Open) the file is not a regular file, so it is not read";

namespace
{
	// How an opening ended; both failures leave p_file NULL and no descriptor open.
	enum OPENING
	{
		OPENING__OPEN = 0,
		OPENING__MISSING = 1,
		OPENING__NOT_REGULAR = 2
	};

	bool IsRegular(int p_descriptor)
	{
		struct stat status;
		return fstat(p_descriptor, &status) == 0 && S_ISREG(status.st_mode);
	}

	// Opens a regular file for reading. Something else is not opened at all
	// where that can be seen beforehand (opening a device may act on it);
	// the descriptor is checked again, so that nothing swapped in between is
	// read, and opened without blocking, as a FIFO would block until a
	// writer came.
	OPENING OpenRegularFile(const char* p_fileName, FILE*& p_file)
	{
		p_file = NULL;
		struct stat status;
		// A failed stat is not decided here: a name that is not there then fails at open and
		// counts as missing.
		if (stat(p_fileName, &status) == 0 && !S_ISREG(status.st_mode))
			return OPENING__NOT_REGULAR;
		// O_NOCTTY keeps a terminal opened here from becoming the process's controlling terminal.
		const int descriptor = open(p_fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY);
		if (descriptor < 0)
			return OPENING__MISSING;
		if (!IsRegular(descriptor))
		{
			close(descriptor);
			return OPENING__NOT_REGULAR;
		}
		// Blocking is turned back on once the file is known to be regular, so that stdio reads
		// wait normally; if that cannot be done, the file counts as missing.
		const int flags = fcntl(descriptor, F_GETFL);
		if (flags == -1 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1
			|| (p_file = fdopen(descriptor, "r")) == NULL)
		{
			close(descriptor);
			return OPENING__MISSING;
		}
		return OPENING__OPEN;
	}
}

brindle2DataFile::brindle2DataFile(const char* p_fileName, zelStringQueue* p_errorStrings)
	: m_fileName(p_fileName), m_file(NULL), m_exhausted(false), m_errorStrings(p_errorStrings)
{
}

brindle2DataFile::~brindle2DataFile()
{
	Close();
}

void brindle2DataFile::Open(const char* p_unableToOpen)
{
	if (!OpenIfPresent(p_unableToOpen))
		throw p_unableToOpen;
}

bool brindle2DataFile::OpenIfPresent(const char* p_unableToOpen)
{
	// Reopening starts over: any stream still open is closed and the exhausted flag is cleared.
	Close();
	m_exhausted = false;
	const OPENING opening = OpenRegularFile(m_fileName, m_file);
	// A non-regular file gets two lines, this one and then p_unableToOpen, both naming the file; a
	// missing one gets only the second.
	if (opening == OPENING__NOT_REGULAR)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE, m_fileName);
	if (opening != OPENING__OPEN)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, p_unableToOpen, m_fileName);
	return opening == OPENING__OPEN;
}

bool brindle2DataFile::ReadListing(zelHighLevelList& p_list, brindle2DATA_FILE_LISTING p_complete)
{
	try
	{
		p_list.Input(m_file);
	}
	catch (const char* p_message)
	{
		// The list's error arrives as a bare message; the file is closed, and the message is
		// recorded again with the file name before it goes on to the caller.
		Close();
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, p_message, m_fileName);
		throw;
	}
	const bool complete = p_complete == brindle2DATA_FILE_LISTING__BREAK_MEMBERS
		? p_list.AllBreakMembersHaveBeenInput() : p_list.AllMembersHaveBeenInput();
	// The list reads nothing of a listing only at the end of the file.
	if (!complete)
		m_exhausted = true;
	return complete;
}

void brindle2DataFile::ReadOnlyListing(zelHighLevelList& p_list, const char* p_incomplete,
	brindle2DATA_FILE_LISTING p_complete)
{
	const bool complete = ReadListing(p_list, p_complete);
	// The file is closed before the check, so Fail's throw leaves nothing open.
	Close();
	if (!complete)
		Fail(p_incomplete);
}

void brindle2DataFile::Fail(const char* p_message) const
{
	brindle2ErrorStrings::Fail(m_errorStrings, p_message, m_fileName);
}

void brindle2DataFile::Close()
{
	if (m_file != NULL)
	{
		fclose(m_file);
		m_file = NULL;
	}
}

const char* brindle2DataFile::FileName() const
{
	return m_fileName;
}

bool brindle2DataFile::Exhausted() const
{
	return m_exhausted;
}

void brindle2DataFile::DefineInt(zelHighLevelList& p_list, const char* p_label, int p_lower, int p_upper)
{
	p_list.NewMember(p_label, zelHLL_MEMBER_TYPE__INT);
	p_list.SetIntMemberRange(p_label, p_lower, p_upper);
}

void brindle2DataFile::DefinePositiveDouble(zelHighLevelList& p_list, const char* p_label)
{
	p_list.NewMember(p_label, zelHLL_MEMBER_TYPE__DOUBLE);
	p_list.SetDoubleMemberRange(p_label, zelHLL_MEMBER_RANGE__GREATER, 0.0);
}
