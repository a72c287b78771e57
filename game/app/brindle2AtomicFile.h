// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_ATOMIC_FILE_H
#define BRINDLE2_ATOMIC_FILE_H

#include <cstdio>
#include <string>

class zelStringQueue;

// Writes a file (a name relative to the working directory, or a path) so
// that it is never left truncated or empty, and so that it stays the file
// the player set up:
// - The text goes to a temporary file beside the file, named after it with
//   ".<process id>.new" appended, which replaces the file only once every
//   write, the flush to disk and the close have succeeded. Otherwise the
//   temporary file is removed and the old file stays as it was. Killed at
//   any moment, the save leaves the old or the new full text.
// - A symbolic link is followed (through any chain of links): the file it
//   points to is replaced, in its own folder, and the link stays.
// - A file that its owner may not write (judged by the mode bits, so root
//   is held to it too), or that this process may not write, is left
//   untouched, and Commit fails. So is anything but a regular file (a FIFO,
//   a device, a folder) standing under the name.
// - The new file takes the old file's permission bits; a file made for the
//   first time takes 0666 less the umask, as any new file.
// - Temporary files of this same file left by a save that was killed are
//   removed; a temporary file of a process that still runs is its own, in
//   use, and is left alone. So a process saves one file once at a time.
class brindle2AtomicFile
{
public:
	explicit brindle2AtomicFile(const char* p_fileName);
	// Removes the temporary file unless it was committed.
	~brindle2AtomicFile();

	// Like fprintf; returns false once any write has failed (or the file
	// cannot be saved at all).
	bool Print(const char* p_format, ...) __attribute__((format(printf, 2, 3)));
	// Asks Commit to keep the file as it stands beside it before replacing
	// it: as "<file>.damaged", or "<file>.damaged.1", ".2" ... when that is
	// taken, so that an older copy is never overwritten. When no copy can be
	// made, Commit fails and the file stays. A file not there needs none.
	void KeepOriginal();
	// Replaces the file with what was printed; true on success.
	bool Commit();
	// The name the original was kept under by Commit, or empty.
	const std::string& OriginalCopy() const;
	// Commit, saying how it went on the queue, each line with the name given
	// to the constructor: p_unableToSave when it fails; p_originalKept, with
	// the copy's name too, when it kept the original.
	bool Commit(zelStringQueue* p_errorStrings, const char* p_unableToSave, const char* p_originalKept);

private:
	brindle2AtomicFile(const brindle2AtomicFile&) = delete;
	brindle2AtomicFile& operator=(const brindle2AtomicFile&) = delete;

	bool Open();
	void RemoveLeftovers() const;
	bool CopyOriginal();
	void Discard();

	// As given, for the player; then the file it leads to.
	const std::string m_givenName;
	std::string m_fileName;
	std::string m_temporaryName;
	std::string m_originalCopy;
	FILE* m_file;
	bool m_failed;
	bool m_keepOriginal;
};

#endif
