// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_DATA_FILE_H
#define BRINDLE2_DATA_FILE_H

#include <cstdio>

class zelHighLevelList;
class zelStringQueue;

// Recorded, with the file's name, when a FIFO, a device or a folder stands
// where a data file belongs; the file is then treated as missing.
extern const char brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE[];

// What makes a listing complete: every member of the list, or every break
// member (the others being optional).
enum brindle2DATA_FILE_LISTING
{
	brindle2DATA_FILE_LISTING__ALL_MEMBERS = 0,
	brindle2DATA_FILE_LISTING__BREAK_MEMBERS = 1
};

// One data file of the game, read listing by listing through a high-level
// list. The file is open from a successful Open until the reading ends, the
// first reading error, Close or destruction, whichever comes first, so no
// path leaves it open. Every failure is recorded on the queue as
// 'message ("file")' and thrown as the bare message; a reading error of the
// list, which the list records with the member's label at most, is recorded
// once more in that shape, so that the player learns which file it was.
//
// Only a regular file is read (a symbolic link to one is fine), and opening
// never blocks: a FIFO would hold the game until some writer came, and a
// device or a folder holds no data.
class brindle2DataFile
{
public:
	// Nothing is opened yet; p_fileName is kept by pointer and must outlive
	// the object (the callers pass constants).
	brindle2DataFile(const char* p_fileName, zelStringQueue* p_errorStrings);
	~brindle2DataFile();

	// Opens the file for reading; if it cannot be opened, or is no regular
	// file, fails with p_unableToOpen.
	void Open(const char* p_unableToOpen);
	// The same for a file the game can do without: the failure is only
	// recorded, and the result says whether the file is open.
	bool OpenIfPresent(const char* p_unableToOpen);

	// Reads the next listing into p_list and returns whether it is complete
	// as p_complete says; false means the file is exhausted. A reading error
	// closes the file, is recorded with the file name and thrown on.
	bool ReadListing(zelHighLevelList& p_list,
		brindle2DATA_FILE_LISTING p_complete = brindle2DATA_FILE_LISTING__ALL_MEMBERS);
	// Reads the file's one listing and closes it; fails with p_incomplete
	// when a member it needs is missing.
	void ReadOnlyListing(zelHighLevelList& p_list, const char* p_incomplete,
		brindle2DATA_FILE_LISTING p_complete = brindle2DATA_FILE_LISTING__ALL_MEMBERS);

	// Records p_message with the file name and throws it.
	[[noreturn]] void Fail(const char* p_message) const;
	void Close();

	const char* FileName() const;
	// Whether the reading reached the end of the file: false after a reading
	// error, or when the caller stopped before the end.
	bool Exhausted() const;

	// The two member declarations most data files need: an integer within
	// inclusive bounds, and a double above 0.
	static void DefineInt(zelHighLevelList& p_list, const char* p_label, int p_lower, int p_upper);
	static void DefinePositiveDouble(zelHighLevelList& p_list, const char* p_label);

private:
	brindle2DataFile(const brindle2DataFile&) = delete;
	brindle2DataFile& operator=(const brindle2DataFile&) = delete;

	const char* m_fileName;
	FILE* m_file;
	bool m_exhausted;
	zelStringQueue* m_errorStrings;
};

#endif
