// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_DATA_FILE_H
#define BRINDLE2_DATA_FILE_H

#include <cstdio>

class zelHighLevelList;
class zelStringQueue;

// How a reading error of the list (a bad value, a file that ends part-way)
// reaches the caller. The list has always recorded it already; some readers
// record it once more with the file name, so the player learns which file.
enum brindle2DATA_FILE_READING_ERROR
{
	brindle2DATA_FILE_READING_ERROR__THROWN_ON = 0,
	brindle2DATA_FILE_READING_ERROR__RECORDED_WITH_FILE_NAME = 1
};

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
// 'message ("file")' and thrown as the bare message.
class brindle2DataFile
{
public:
	// Nothing is opened yet; p_fileName is kept by pointer and must outlive
	// the object (the callers pass constants).
	brindle2DataFile(const char* p_fileName, zelStringQueue* p_errorStrings,
		brindle2DATA_FILE_READING_ERROR p_readingError = brindle2DATA_FILE_READING_ERROR__THROWN_ON);
	~brindle2DataFile();

	// Opens the file for reading; if it cannot be opened, fails with p_unableToOpen.
	void Open(const char* p_unableToOpen);
	// The same for a file the game can do without: the failure is only
	// recorded, and the result says whether the file is open.
	bool OpenIfPresent(const char* p_unableToOpen);

	// Reads the next listing into p_list and returns whether it is complete
	// as p_complete says; false means the file is exhausted. A reading error
	// closes the file and is thrown on as p_readingError says.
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

	// The two member declarations most data files need: an integer within
	// inclusive bounds, and a double above 0.
	static void DefineInt(zelHighLevelList& p_list, const char* p_label, int p_lower, int p_upper);
	static void DefinePositiveDouble(zelHighLevelList& p_list, const char* p_label);

private:
	brindle2DataFile(const brindle2DataFile&) = delete;
	brindle2DataFile& operator=(const brindle2DataFile&) = delete;

	const char* m_fileName;
	FILE* m_file;
	brindle2DATA_FILE_READING_ERROR m_readingError;
	zelStringQueue* m_errorStrings;
};

#endif
