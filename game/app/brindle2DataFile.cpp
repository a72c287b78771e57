// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2DataFile.h"

#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"

brindle2DataFile::brindle2DataFile(const char* p_fileName, zelStringQueue* p_errorStrings, brindle2DATA_FILE_READING_ERROR p_readingError)
	: m_fileName(p_fileName), m_file(NULL), m_readingError(p_readingError), m_errorStrings(p_errorStrings)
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
	Close();
	m_file = fopen(m_fileName, "r");
	if (m_file == NULL)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, p_unableToOpen, m_fileName);
	return m_file != NULL;
}

bool brindle2DataFile::ReadListing(zelHighLevelList& p_list, brindle2DATA_FILE_LISTING p_complete)
{
	try
	{
		p_list.Input(m_file);
	}
	catch (const char* p_message)
	{
		Close();
		if (m_readingError == brindle2DATA_FILE_READING_ERROR__RECORDED_WITH_FILE_NAME)
			brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, p_message, m_fileName);
		throw;
	}
	if (p_complete == brindle2DATA_FILE_LISTING__BREAK_MEMBERS)
		return p_list.AllBreakMembersHaveBeenInput();
	return p_list.AllMembersHaveBeenInput();
}

void brindle2DataFile::ReadOnlyListing(zelHighLevelList& p_list, const char* p_incomplete,
	brindle2DATA_FILE_LISTING p_complete)
{
	const bool complete = ReadListing(p_list, p_complete);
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
