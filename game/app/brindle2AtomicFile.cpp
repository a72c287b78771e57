// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2AtomicFile.h"

#include "brindle2ErrorStrings.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// As the system's own lookup: a longer chain is taken for a loop.
	const int MAXIMUM_LINKS = 40;
	const char TEMPORARY_SUFFIX[] = ".new";
	const char COPY_SUFFIX[] = ".damaged";
	// Copies kept of one file, at most: past that the file is not saved.
	const int MAXIMUM_COPIES = 1000;

	// The folder part of a path, with its trailing slash; empty for a bare name.
	std::string Folder(const std::string& p_path)
	{
		const std::string::size_type slash = p_path.rfind('/');
		return slash == std::string::npos ? std::string() : p_path.substr(0, slash + 1);
	}

	// Follows a chain of symbolic links to the file it ends at, which may not
	// exist yet; false when the chain cannot be followed.
	bool FollowLinks(std::string& p_path)
	{
		for (int link = 0; link < MAXIMUM_LINKS; ++link)
		{
			struct stat status;
			if (lstat(p_path.c_str(), &status) != 0)
				return errno == ENOENT;
			if (!S_ISLNK(status.st_mode))
				return true;
			char target[PATH_MAX];
			const ssize_t length = readlink(p_path.c_str(), target, sizeof(target) - 1);
			if (length <= 0)
				return false;
			target[length] = '\0';
			p_path = target[0] == '/' ? std::string(target) : Folder(p_path) + target;
		}
		return false;
	}

	// True when a process with that id runs (or may run: it belongs to
	// another user); its temporary file is then in use.
	bool ProcessRuns(const std::string& p_id)
	{
		// No process id is that long.
		if (p_id.size() > 9)
			return false;
		const long id = std::strtol(p_id.c_str(), NULL, 10);
		if (id <= 0)
			return false;
		return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
	}

	// The id in a name of the form "<file>.<digits>.new", or empty.
	// Copies a file to a new one that must not exist yet, with its
	// permission bits; false (and no copy left) when that cannot be done.
	bool CopyFile(const std::string& p_from, const std::string& p_to)
	{
		const int from = open(p_from.c_str(), O_RDONLY);
		struct stat status;
		if (from < 0 || fstat(from, &status) != 0)
		{
			if (from >= 0)
				close(from);
			return false;
		}
		const int to = open(p_to.c_str(), O_WRONLY | O_CREAT | O_EXCL, status.st_mode & 07777);
		bool copied = to >= 0;
		char buffer[4096];
		ssize_t length = 0;
		while (copied && (length = read(from, buffer, sizeof buffer)) > 0)
			copied = write(to, buffer, (size_t)length) == length;
		copied = copied && length == 0 && fsync(to) == 0;
		if (to >= 0 && close(to) != 0)
			copied = false;
		close(from);
		if (!copied && to >= 0)
			unlink(p_to.c_str());
		return copied;
	}

	std::string TemporaryFileId(const std::string& p_name, const std::string& p_file)
	{
		const std::string prefix = p_file + ".";
		const size_t suffixLength = sizeof(TEMPORARY_SUFFIX) - 1;
		if (p_name.size() <= prefix.size() + suffixLength || p_name.compare(0, prefix.size(), prefix) != 0
			|| p_name.compare(p_name.size() - suffixLength, suffixLength, TEMPORARY_SUFFIX) != 0)
			return std::string();
		const std::string id = p_name.substr(prefix.size(), p_name.size() - prefix.size() - suffixLength);
		return id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
	}
}

brindle2AtomicFile::brindle2AtomicFile(const char* p_fileName)
	: m_givenName(p_fileName), m_fileName(p_fileName), m_file(NULL), m_failed(false), m_keepOriginal(false)
{
	m_failed = !Open();
}

brindle2AtomicFile::~brindle2AtomicFile()
{
	Discard();
}

// Creates the temporary file beside the file the name leads to, with that
// file's permission bits; false when the file must not or cannot be saved.
bool brindle2AtomicFile::Open()
{
	if (!FollowLinks(m_fileName))
		return false;
	RemoveLeftovers();
	struct stat status;
	const bool exists = stat(m_fileName.c_str(), &status) == 0;
	if (!exists && errno != ENOENT)
		return false;
	if (exists && !S_ISREG(status.st_mode))
		return false;
	// The owner's write bit is the player's say, even for root, whom access() lets through.
	if (exists && ((status.st_mode & S_IWUSR) == 0 || access(m_fileName.c_str(), W_OK) != 0))
		return false;

	const std::string temporaryName = m_fileName + "." + std::to_string((long)getpid()) + TEMPORARY_SUFFIX;
	const int descriptor = open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
	if (descriptor < 0)
		return false;
	m_temporaryName = temporaryName;
	if (exists && fchmod(descriptor, status.st_mode & 07777) != 0)
	{
		close(descriptor);
		return false;
	}
	m_file = fdopen(descriptor, "w");
	if (m_file == NULL)
	{
		close(descriptor);
		return false;
	}
	return true;
}

// Removes the temporary files of this file that no running process owns:
// a save killed part-way leaves one, and nothing else would remove it.
void brindle2AtomicFile::RemoveLeftovers() const
{
	const std::string folder = Folder(m_fileName);
	const std::string file = m_fileName.substr(folder.size());
	DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
	if (directory == NULL)
		return;
	const std::string ownId = std::to_string((long)getpid());
	for (struct dirent* entry = readdir(directory); entry != NULL; entry = readdir(directory))
	{
		const std::string id = TemporaryFileId(entry->d_name, file);
		if (!id.empty() && (id == ownId || !ProcessRuns(id)))
			unlink((folder + entry->d_name).c_str());
	}
	closedir(directory);
}

bool brindle2AtomicFile::Print(const char* p_format, ...)
{
	if (m_failed)
		return false;
	va_list arguments;
	va_start(arguments, p_format);
	if (vfprintf(m_file, p_format, arguments) < 0)
		m_failed = true;
	va_end(arguments);
	return !m_failed;
}

void brindle2AtomicFile::KeepOriginal()
{
	m_keepOriginal = true;
}

const std::string& brindle2AtomicFile::OriginalCopy() const
{
	return m_originalCopy;
}

// Keeps the file under the first free copy name: as a second name of the
// same file where the file system allows it, else as a copy.
bool brindle2AtomicFile::CopyOriginal()
{
	if (access(m_fileName.c_str(), F_OK) != 0)
		return errno == ENOENT;
	for (int copy = 0; copy < MAXIMUM_COPIES; ++copy)
	{
		const std::string name = m_fileName + COPY_SUFFIX + (copy == 0 ? std::string() : "." + std::to_string(copy));
		struct stat status;
		if (lstat(name.c_str(), &status) == 0 || errno != ENOENT)
			continue;
		const bool kept = link(m_fileName.c_str(), name.c_str()) == 0;
		if (!kept && errno == EEXIST)
			continue;
		if (!kept && !CopyFile(m_fileName, name))
			return false;
		m_originalCopy = name;
		return true;
	}
	return false;
}

bool brindle2AtomicFile::Commit()
{
	if (m_failed)
	{
		Discard();
		return false;
	}
	// The data must be on disk before the rename makes it the file.
	bool written = fflush(m_file) == 0 && ferror(m_file) == 0 && fsync(fileno(m_file)) == 0;
	written = fclose(m_file) == 0 && written;
	m_file = NULL;
	if (!written || (m_keepOriginal && !CopyOriginal()) || rename(m_temporaryName.c_str(), m_fileName.c_str()) != 0)
	{
		// The original stays where it was, so a copy of it is not needed.
		if (!m_originalCopy.empty())
			unlink(m_originalCopy.c_str());
		m_originalCopy.clear();
		m_failed = true;
		Discard();
		return false;
	}
	m_failed = true; // committed: nothing more may be printed or removed
	m_temporaryName.clear();
	// The rename itself reaches the disk with its folder.
	const std::string folder = Folder(m_fileName);
	const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
	if (directory >= 0)
	{
		fsync(directory);
		close(directory);
	}
	return true;
}

bool brindle2AtomicFile::Commit(zelStringQueue* p_errorStrings, const char* p_unableToSave, const char* p_originalKept)
{
	if (!Commit())
	{
		brindle2ErrorStrings::PushErrorStringOnto(p_errorStrings, p_unableToSave, m_givenName.c_str());
		return false;
	}
	if (!m_originalCopy.empty())
		brindle2ErrorStrings::PushErrorStringOnto(p_errorStrings, p_originalKept, m_givenName.c_str(), m_originalCopy.c_str());
	return true;
}

void brindle2AtomicFile::Discard()
{
	if (m_file != NULL)
	{
		fclose(m_file);
		m_file = NULL;
	}
	if (!m_temporaryName.empty())
	{
		unlink(m_temporaryName.c_str());
		m_temporaryName.clear();
	}
	m_failed = true;
}
