// SPDX-License-Identifier: GPL-3.0-or-later
#include "zel2DTexture.h"

#include "zelHighLevelList.h"
#include "zelStringConcatenation.h"
#include "zelStringQueue.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

// Member names the list parser looks for in each listing of a texture list.
const char zel2DTEXTURE_LIST_MEMBER__LABEL[] = "label";
const char zel2DTEXTURE_LIST_MEMBER__PATH[] = "path";
const char zel2DTEXTURE_LIST_MEMBER__MASK_PATH[] = "mpath";
const char zel2DTEXTURE_LIST_MEMBER__TYPE[] = "type";
// Values of the type member, matched ignoring case.
const char zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_INT_8_8_8_8[] = "ui8888";
const char zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_SHORT_4_4_4_4[] = "us4444";
const char zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_SHORT_5_5_5_1[] = "us5551";
const char zel2DTEXTURE_LIST_MEMBER__FILTERING[] = "filtering";
const char zel2DTEXTURE_LIST_MEMBER__FILTERING__NEAREST[] = "nearest";
const char zel2DTEXTURE_LIST_MEMBER__FILTERING__LINEAR[] = "linear";
// Only the presence of these members matters; a listing that names one leaves that axis unclamped.
const char zel2DTEXTURE_LIST_MEMBER__NO_S_CLAMP[] = "nosclamp";
const char zel2DTEXTURE_LIST_MEMBER__NO_T_CLAMP[] = "notclamp";

// Each message is pushed onto the error queue, with detail where there is any, and also thrown as
// the same pointer, so callers can compare what they catch against these constants.
const char zel2DTEXTURE_LIST_ERROR__NULL_LABEL[] =
	"(zel2DTexture::Bind) passed NULL as the label of the texture to bind";
const char zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND[] =
	"(zel2DTexture::Bind) unable to find a texture with the specified label";
const char zel2DTEXTURE_LIST_ERROR__IMAGE_AND_MASK_IMAGE_DIMENSIONS_DIFFER[] =
	"(zel2DTexture::Input2DTexture) the dimensions of the image and the mask image differ";
const char zel2DTEXTURE_LIST_ERROR__UNKNOWN_PIXEL_TYPE[] =
	"(zel2DTexture::[constrcutor]) the pixel type listed in the texture list is not known";
const char zel2DTEXTURE_LIST_ERROR__UNKNOWN_TEXEL_FILTERING[] =
	"(zel2DTexture::[constructor]) the texel filtering listed in the texture list is not known";
const char zel2DTEXTURE_LIST_ERROR__NULL_LIST_PATH[] =
	"(zel2DTexture::[constructor]) passed NULL as the path to the texture list to input";
const char zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST[] =
	"(zel2DTexture::[constructor]) unable to open the specified texture list";
const char zel2DTEXTURE_LIST_ERROR__LABEL_FOUND[] =
	"(zel2DTexture::[constructor]) the texture list contains a non-unique label";
const char zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE[] =
	"(zel2DTexture::Input2DTexture) unable to open the specified image";
const char zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE[] =
	"(zel2DTexture::Input2DTexture) unable to open the specified mask image";
const char zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_IMAGE[] =
	"(zel2DTexture::Input2DTexture) unable to convert the image to the internal format";
const char zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_MASK_IMAGE[] =
	"(zel2DTexture::Input2DTexture) unable to convert the mask image to the internal format";
const char zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE[] =
	"(zel2DTexture::Input2DTexture) the image is too large for a texture; its width and height may exceed neither 32768 pixels nor the largest texture that OpenGL supports";
const char zel2DTEXTURE_LIST_ERROR__EMPTY_LIST[] =
	"(zel2DTexture::[constructor]) the texture list contains no textures";
const char zel2DTEXTURE_LIST_ERROR__NOT_ENOUGH_MEMORY[] =
	"(zel2DTexture::Input2DTexture) not enough memory for the texels of the image";

namespace
{
	// These two texts surround the list path in the extra line pushed when the constructor
	// rethrows.
	const char EXCEPTION_WHILST_INPUT_BEFORE_PATH[] =
		"(zel2DTexture::[constructor]) exception thrown whilst texture list \"";
	const char EXCEPTION_WHILST_INPUT_AFTER_PATH[] = "\" was being input";

	// Padded sizes must still fit an unsigned short.
	const int LARGEST_IMAGE_DIMENSION = 32768;

	// Reads the 4 bytes at the column within the row, stepping rows by pitch, so the surface must
	// hold 32 bits per pixel, as the converted ones do. memcpy avoids an unaligned Uint32 read.
	Uint32 PixelAt(const SDL_Surface* p_surface, int p_column, int p_row)
	{
		Uint32 pixel;
		const Uint8* row = static_cast<const Uint8*>(p_surface->pixels) + p_row * p_surface->pitch;
		std::memcpy(&pixel, row + p_column * 4, sizeof(pixel));
		return pixel;
	}

	// 32-bit RGBA with red in the high byte, as the packing reads it.
	SDL_Surface* ConvertToInternalFormat(SDL_Surface* p_surface)
	{
		// The zero fill leaves the format without a palette.
		SDL_PixelFormat format;
		std::memset(&format, 0, sizeof(format));
		format.BitsPerPixel = 32;
		format.BytesPerPixel = 4;
		format.Rmask = 0xFF000000;
		format.Gmask = 0x00FF0000;
		format.Bmask = 0x0000FF00;
		format.Amask = 0x000000FF;
		format.Rshift = 24;
		format.Gshift = 16;
		format.Bshift = 8;
		format.Ashift = 0;
		// SDL returns a new surface, or NULL on failure, and leaves the source for the caller to
		// free.
		return SDL_ConvertSurface(p_surface, &format, 0);
	}

	// Null-tolerant free, used for the optional mask.
	void FreeSurface(SDL_Surface* p_surface)
	{
		if (p_surface != NULL)
			SDL_FreeSurface(p_surface);
	}
}

// Reads every listing of the texture list, loads each image into an OpenGL texture and keeps them
// as a search tree rooted at this object. Error lines go to p_errorStrings when it is not null,
// and each label is copied into p_labels when that is not null.
zel2DTexture::zel2DTexture(const char* p_listPath, zelStringQueue* p_labels, zelStringQueue* p_errorStrings)
	: m_firstChild(NULL), m_secondChild(NULL), m_label(NULL), m_textureName(0),
	m_width(0), m_height(0), m_potWidth(0), m_potHeight(0), m_errorStrings(p_errorStrings)
{
	if (p_listPath == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__NULL_LIST_PATH);
		throw zel2DTEXTURE_LIST_ERROR__NULL_LIST_PATH;
	}
	FILE* file = std::fopen(p_listPath, "r");
	if (file == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, p_listPath);
		throw zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST;
	}
	// Starts as NULL so the catch can delete it even when building the list definition throws,
	// since InitialiseHighLevel2DTextureList frees its own list first.
	zelHighLevelList* list = NULL;
	try
	{
		list = InitialiseHighLevel2DTextureList();
		InputListings(p_labels, list, file);
	}
	catch (const char*)
	{
		delete list;
		std::fclose(file);
		// The constructor throws, so the destructor never runs: release what was made.
		Release();
		// This line follows whatever the failing step pushed, naming the list that was being read.
		if (m_errorStrings != NULL)
		{
			char* line = zelStringConcatenation::ConcatenateStrings(EXCEPTION_WHILST_INPUT_BEFORE_PATH, p_listPath,
				EXCEPTION_WHILST_INPUT_AFTER_PATH, static_cast<const char*>(NULL));
			m_errorStrings->Push(line);
			std::free(line);
		}
		// Rethrows the original message pointer, not the extra line.
		throw;
	}
	delete list;
	std::fclose(file);
	// A list without textures is a broken data file; callers could bind nothing.
	if (m_label == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__EMPTY_LIST, p_listPath);
		throw zel2DTEXTURE_LIST_ERROR__EMPTY_LIST;
	}
}

// Makes one tree node. It takes ownership of the malloc'd label, which Release frees, and of the
// texture name, which Release deletes.
zel2DTexture::zel2DTexture(char* p_label, unsigned long p_textureName, unsigned short p_width,
	unsigned short p_height, unsigned short p_potWidth, unsigned short p_potHeight, zelStringQueue* p_errorStrings)
	: m_firstChild(NULL), m_secondChild(NULL), m_label(p_label), m_textureName(p_textureName),
	m_width(p_width), m_height(p_height), m_potWidth(p_potWidth), m_potHeight(p_potHeight),
	m_errorStrings(p_errorStrings)
{
}

// Release deletes both children, so destroying the root frees every node, label and texture in the
// tree.
zel2DTexture::~zel2DTexture()
{
	Release();
}

// Resets each field after freeing it, so a second call does nothing. That lets the constructor's
// catch call it on a partly filled object.
void zel2DTexture::Release()
{
	std::free(m_label);
	m_label = NULL;
	// Name 0 is never a generated texture, so there is nothing to delete.
	if (m_textureName != 0)
	{
		GLuint name = static_cast<GLuint>(m_textureName);
		glDeleteTextures(1, &name);
		m_textureName = 0;
	}
	delete m_firstChild;
	m_firstChild = NULL;
	delete m_secondChild;
	m_secondChild = NULL;
}

// Walks the tree from this node the way Insert2DTexture builds it: a greater label goes to
// m_firstChild and a smaller one to m_secondChild. With root "m", "z" is sought under the first
// child. It binds the entry found and returns it so the caller can read its sizes.
zel2DTexture* zel2DTexture::Bind(const char* p_label)
{
	if (p_label == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__NULL_LABEL);
		throw zel2DTEXTURE_LIST_ERROR__NULL_LABEL;
	}
	zel2DTexture* entry = this;
	while (entry != NULL)
	{
		// Every node reached has a label, because the constructor throws on an empty list.
		const int comparison = std::strcmp(p_label, entry->m_label);
		if (comparison == 0)
		{
			entry->Bind();
			return entry;
		}
		entry = comparison > 0 ? entry->m_firstChild : entry->m_secondChild;
	}
	PushErrorString(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, p_label);
	throw zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND;
}

// Makes this entry's texture the current 2D texture; a current OpenGL context is needed.
void zel2DTexture::Bind() const
{
	glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_textureName));
}

unsigned short zel2DTexture::Width() const
{
	return m_width;
}

unsigned short zel2DTexture::Height() const
{
	return m_height;
}

// The padded sizes of the texture. The image fills columns 0 to Width()-1 and rows 0 to
// Height()-1, so it spans s up to Width()/POTWidth() and t up to Height()/POTHeight().
unsigned short zel2DTexture::POTWidth() const
{
	return m_potWidth;
}

unsigned short zel2DTexture::POTHeight() const
{
	return m_potHeight;
}

// Declares every member as a string; Type and Filtering later map the values to OpenGL constants.
// A read counts as a complete listing only when the three break members have all been input.
zelHighLevelList* zel2DTexture::InitialiseHighLevel2DTextureList()
{
	zelHighLevelList* list = new zelHighLevelList(m_errorStrings);
	try
	{
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__LABEL, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__PATH, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__MASK_PATH, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__TYPE, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__FILTERING, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__NO_S_CLAMP, zelHLL_MEMBER_TYPE__STRING);
		list->NewMember(zel2DTEXTURE_LIST_MEMBER__NO_T_CLAMP, zelHLL_MEMBER_TYPE__STRING);
		list->NewBreakMembers(zel2DTEXTURE_LIST_MEMBER__PATH, zel2DTEXTURE_LIST_MEMBER__TYPE,
			zel2DTEXTURE_LIST_MEMBER__FILTERING, static_cast<const char*>(NULL));
	}
	catch (const char*)
	{
		// Frees the partly defined list before rethrowing, so the caller's pointer stays NULL.
		delete list;
		throw;
	}
	return list;
}

// Reads listings until a read lacks one of the break members, which ends input without an error.
// The input is cleared after each listing so that members present in one listing, such as mpath or
// nosclamp, are not seen in the next.
void zel2DTexture::InputListings(zelStringQueue* p_labels, zelHighLevelList* p_list, FILE* p_file)
{
	for (;;)
	{
		p_list->Input(p_file);
		if (!p_list->AllBreakMembersHaveBeenInput())
			return;
		InputListing(p_labels, p_list);
		p_list->ClearInput();
	}
}

// Gathers one listing's members, loads its texture and adds it to the tree. The label passes to
// the tree, while the paths are freed here. On any throw it frees all three strings and deletes a
// texture already generated.
void zel2DTexture::InputListing(zelStringQueue* p_labels, zelHighLevelList* p_list)
{
	char* label = NULL;
	char* path = NULL;
	char* maskPath = NULL;
	unsigned long textureName = 0;
	try
	{
		label = p_list->String(zel2DTEXTURE_LIST_MEMBER__LABEL);
		// The label is pushed before the image is loaded, so a listing that fails still leaves its
		// label in the queue.
		if (p_labels != NULL)
			p_labels->Push(label);
		path = p_list->String(zel2DTEXTURE_LIST_MEMBER__PATH);
		if (p_list->MemberHasBeenInput(zel2DTEXTURE_LIST_MEMBER__MASK_PATH))
			maskPath = p_list->String(zel2DTEXTURE_LIST_MEMBER__MASK_PATH);
		// Type and Filtering throw on unknown values before any image is opened.
		const unsigned long type = Type(p_list);
		const unsigned long filtering = Filtering(p_list);
		// Only the presence of these members counts, never their values.
		const bool clampS = !p_list->MemberHasBeenInput(zel2DTEXTURE_LIST_MEMBER__NO_S_CLAMP);
		const bool clampT = !p_list->MemberHasBeenInput(zel2DTEXTURE_LIST_MEMBER__NO_T_CLAMP);
		unsigned short width, height, potWidth, potHeight;
		Input2DTexture(path, maskPath, type, filtering, clampS, clampT,
			&width, &height, &potWidth, &potHeight, &textureName);
		std::free(path);
		// Reset so the catch cannot free the paths a second time if AddEntry throws.
		path = NULL;
		std::free(maskPath);
		maskPath = NULL;
		AddEntry(label, textureName, width, height, potWidth, potHeight);
	}
	catch (const char*)
	{
		std::free(label);
		std::free(path);
		std::free(maskPath);
		// Input2DTexture reports the name before it uploads, so a failed upload still leaves a
		// name here to delete.
		if (textureName != 0)
		{
			GLuint name = static_cast<GLuint>(textureName);
			glDeleteTextures(1, &name);
		}
		throw;
	}
}

// The first listing fills this object; every later one becomes an entry of its tree.
void zel2DTexture::AddEntry(char* p_label, unsigned long p_textureName, unsigned short p_width,
	unsigned short p_height, unsigned short p_potWidth, unsigned short p_potHeight)
{
	// The root already holds a listing, so this one goes into the tree. A duplicate label throws
	// from there without the label being adopted.
	if (m_label != NULL)
	{
		Insert2DTexture(p_label, p_textureName, p_width, p_height, p_potWidth, p_potHeight, m_errorStrings);
		return;
	}
	m_label = p_label;
	m_textureName = p_textureName;
	m_width = p_width;
	m_height = p_height;
	m_potWidth = p_potWidth;
	m_potHeight = p_potHeight;
}

// Matches the type value ignoring case, so "UI8888" gives GL_UNSIGNED_INT_8_8_8_8. An unknown
// value is pushed as the detail of the error.
unsigned long zel2DTexture::Type(zelHighLevelList* p_list)
{
	if (p_list->CompareStringToIgnoreCase(zel2DTEXTURE_LIST_MEMBER__TYPE,
		zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_INT_8_8_8_8))
		return GL_UNSIGNED_INT_8_8_8_8;
	if (p_list->CompareStringToIgnoreCase(zel2DTEXTURE_LIST_MEMBER__TYPE,
		zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_SHORT_4_4_4_4))
		return GL_UNSIGNED_SHORT_4_4_4_4;
	if (p_list->CompareStringToIgnoreCase(zel2DTEXTURE_LIST_MEMBER__TYPE,
		zel2DTEXTURE_LIST_MEMBER__TYPE__UNSIGNED_SHORT_5_5_5_1))
		return GL_UNSIGNED_SHORT_5_5_5_1;
	// String returns a copy, freed once it has been pushed.
	char* type = p_list->String(zel2DTEXTURE_LIST_MEMBER__TYPE);
	PushErrorString(zel2DTEXTURE_LIST_ERROR__UNKNOWN_PIXEL_TYPE, type);
	std::free(type);
	throw zel2DTEXTURE_LIST_ERROR__UNKNOWN_PIXEL_TYPE;
}

// Matches the filtering value ignoring case. The result is applied to both magnification and
// minification.
unsigned long zel2DTexture::Filtering(zelHighLevelList* p_list)
{
	if (p_list->CompareStringToIgnoreCase(zel2DTEXTURE_LIST_MEMBER__FILTERING,
		zel2DTEXTURE_LIST_MEMBER__FILTERING__NEAREST))
		return GL_NEAREST;
	if (p_list->CompareStringToIgnoreCase(zel2DTEXTURE_LIST_MEMBER__FILTERING,
		zel2DTEXTURE_LIST_MEMBER__FILTERING__LINEAR))
		return GL_LINEAR;
	char* filtering = p_list->String(zel2DTEXTURE_LIST_MEMBER__FILTERING);
	PushErrorString(zel2DTEXTURE_LIST_ERROR__UNKNOWN_TEXEL_FILTERING, filtering);
	std::free(filtering);
	throw zel2DTEXTURE_LIST_ERROR__UNKNOWN_TEXEL_FILTERING;
}

// The steps run in order: load and check the images, record the sizes, convert the images, build
// the padded texels, free the surfaces, then create and fill the texture. It throws
// NOT_ENOUGH_MEMORY when the texels or OpenGL's copy of them could not be stored.
void zel2DTexture::Input2DTexture(const char* p_path, const char* p_maskPath, unsigned long p_type,
	unsigned long p_filtering, bool p_clampS, bool p_clampT, unsigned short* p_width, unsigned short* p_height,
	unsigned short* p_potWidth, unsigned short* p_potHeight, unsigned long* p_textureName)
{
	SDL_Surface* mask = NULL;
	// CheckImageSize inside LoadImages has already refused sides above 32768, so the casts below
	// keep the value.
	SDL_Surface* image = LoadImages(p_path, p_maskPath, &mask);
	*p_width = static_cast<unsigned short>(image->w);
	*p_height = static_cast<unsigned short>(image->h);
	*p_potWidth = NearestPOTDimension(*p_width);
	*p_potHeight = NearestPOTDimension(*p_height);
	// On failure it frees both surfaces and throws, so nothing is left to release here.
	ConvertImages(&image, &mask);
	void* texels = Texels(image, mask, p_type, *p_potWidth, *p_potHeight);
	// The texels are a separate buffer, so the surfaces are no longer needed.
	SDL_FreeSurface(image);
	FreeSurface(mask);
	bool stored = false;
	if (texels != NULL)
	{
		GLuint name = 0;
		// Written out at once so the caller can delete the name if the upload fails.
		glGenTextures(1, &name);
		*p_textureName = name;
		glBindTexture(GL_TEXTURE_2D, name);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(p_filtering));
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(p_filtering));
		// Without the clamp, OpenGL's default GL_REPEAT wrap stays in force on that axis.
		if (p_clampS)
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		if (p_clampT)
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		stored = StoreTexels(texels, p_type, *p_potWidth, *p_potHeight);
		std::free(texels);
	}
	// The texels or OpenGL's copy of them did not fit in memory. (The caller
	// deletes the texture.)
	if (!stored)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__NOT_ENOUGH_MEMORY, p_path);
		throw zel2DTEXTURE_LIST_ERROR__NOT_ENOUGH_MEMORY;
	}
}

// Gives the texels to the bound texture; false when OpenGL has no memory
// for its copy.
bool zel2DTexture::StoreTexels(const void* p_texels, unsigned long p_type, unsigned short p_potWidth,
	unsigned short p_potHeight)
{
	// Errors of earlier calls are not this upload's; a few at most are pending.
	for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending)
	{
	}
	// The texel rows are packed tightly: a one-texel row of a 16-bit type is
	// 2 bytes, which OpenGL's default 4-byte row alignment would misread.
	GLint unpackAlignment = 4;
	// Saves the current alignment so it can be restored afterwards.
	glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p_potWidth, p_potHeight, 0, GL_RGBA,
		static_cast<GLenum>(p_type), p_texels);
	// Read before the alignment is restored, so only the upload's error is tested.
	const GLenum error = glGetError();
	glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
	// Only GL_OUT_OF_MEMORY counts as failure; any other error still reports the texels as stored.
	return error != GL_OUT_OF_MEMORY;
}

// Loads the image and, if a path is given, its mask, checking both; frees
// whatever it loaded when it throws.
SDL_Surface* zel2DTexture::LoadImages(const char* p_path, const char* p_maskPath, SDL_Surface** p_mask)
{
	// The mask is loaded only after the image has passed the size check.
	SDL_Surface* image = IMG_Load(p_path);
	if (image == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE, p_path);
		throw zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE;
	}
	try
	{
		CheckImageSize(image, p_path);
		if (p_maskPath != NULL)
		{
			*p_mask = IMG_Load(p_maskPath);
			if (*p_mask == NULL)
			{
				PushErrorString(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE, p_maskPath);
				throw zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE;
			}
			CheckImage_MaskImageDimensions(image, p_path, *p_mask, p_maskPath);
		}
	}
	catch (const char*)
	{
		SDL_FreeSurface(image);
		// *p_mask must be NULL on entry; Input2DTexture sets it so. It stays NULL here when the
		// failure came before the mask was loaded.
		FreeSurface(*p_mask);
		*p_mask = NULL;
		throw;
	}
	return image;
}

// Replaces the loaded surfaces by their conversions to the internal format;
// on failure frees them all.
void zel2DTexture::ConvertImages(SDL_Surface** p_image, SDL_Surface** p_mask)
{
	// Each original is freed only after its conversion succeeds. If the mask's conversion fails,
	// the already converted image and the original mask are freed.
	SDL_Surface* image = ConvertToInternalFormat(*p_image);
	if (image == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_IMAGE, SDL_GetError());
		SDL_FreeSurface(*p_image);
		FreeSurface(*p_mask);
		throw zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_IMAGE;
	}
	SDL_FreeSurface(*p_image);
	*p_image = image;
	if (*p_mask == NULL)
		return;
	SDL_Surface* mask = ConvertToInternalFormat(*p_mask);
	if (mask == NULL)
	{
		PushErrorString(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_MASK_IMAGE, SDL_GetError());
		SDL_FreeSurface(*p_image);
		SDL_FreeSurface(*p_mask);
		throw zel2DTEXTURE_LIST_ERROR__UNABLE_TO_CONVERT_MASK_IMAGE;
	}
	SDL_FreeSurface(*p_mask);
	*p_mask = mask;
}

// Throws unless the mask has exactly the image's width and height. The pushed line names both
// files.
void zel2DTexture::CheckImage_MaskImageDimensions(const SDL_Surface* p_image, const char* p_path,
	const SDL_Surface* p_mask, const char* p_maskPath)
{
	if (p_image->w == p_mask->w && p_image->h == p_mask->h)
		return;
	if (m_errorStrings != NULL)
	{
		char* line = zelStringConcatenation::ConcatenateStrings(zel2DTEXTURE_LIST_ERROR__IMAGE_AND_MASK_IMAGE_DIMENSIONS_DIFFER,
			" (\"", p_path, "\", \"", p_maskPath, "\")", static_cast<const char*>(NULL));
		m_errorStrings->Push(line);
		std::free(line);
	}
	throw zel2DTEXTURE_LIST_ERROR__IMAGE_AND_MASK_IMAGE_DIMENSIONS_DIFFER;
}

// Refuses images whose padded size would not fit an unsigned short or that
// OpenGL would silently refuse to store.
void zel2DTexture::CheckImageSize(const SDL_Surface* p_image, const char* p_path)
{
	// If the query leaves the limit at 0 or below, only the 32768 limit is checked.
	GLint largestTexture = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
	// The 32768 test comes first because a larger side would wrap in the unsigned short casts
	// below.
	bool tooLarge = p_image->w > LARGEST_IMAGE_DIMENSION || p_image->h > LARGEST_IMAGE_DIMENSION;
	if (!tooLarge && largestTexture > 0)
	{
		// The padded size is what gets stored. A 300-pixel side pads to 512, which is refused when
		// the limit is 256.
		tooLarge = NearestPOTDimension(static_cast<unsigned short>(p_image->w)) > largestTexture
			|| NearestPOTDimension(static_cast<unsigned short>(p_image->h)) > largestTexture;
	}
	if (!tooLarge)
		return;
	PushErrorString(zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE, p_path);
	throw zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE;
}

// The image flipped so that its bottom row is texel row 0, padded with zero
// texels to the power-of-two size and packed in the pixel type; null when
// there is no memory for them.
void* zel2DTexture::Texels(SDL_Surface* p_image, SDL_Surface* p_mask, unsigned long p_type,
	unsigned short p_potWidth, unsigned short p_potHeight)
{
	// Texels are 4 bytes for the 8888 type and 2 for both 16-bit types. calloc zeroes the padding,
	// so padded texels are transparent black.
	const size_t bytesPerTexel = p_type == GL_UNSIGNED_INT_8_8_8_8 ? 4 : 2;
	void* texels = std::calloc(static_cast<size_t>(p_potWidth) * p_potHeight, bytesPerTexel);
	if (texels == NULL)
		return NULL;
	const int width = p_image->w;
	const int height = p_image->h;
	// The surfaces are locked while their pixels are read.
	SDL_LockSurface(p_image);
	if (p_mask != NULL)
		SDL_LockSurface(p_mask);
	for (int row = 0; row < height; ++row)
	{
		// Flips vertically: with height 3, image row 0 becomes texel row 2.
		const size_t texelRow = static_cast<size_t>(height - 1 - row);
		for (int column = 0; column < width; ++column)
		{
			Uint8 red, green, blue;
			SDL_GetRGB(PixelAt(p_image, column, row), p_image->format, &red, &green, &blue);
			// Fully opaque without a mask. With one, alpha is the mean of the mask's channels:
			// white gives 255 and pure red gives 85.
			unsigned char alpha = 255;
			if (p_mask != NULL)
			{
				Uint8 maskRed, maskGreen, maskBlue;
				SDL_GetRGB(PixelAt(p_mask, column, row), p_mask->format, &maskRed, &maskGreen, &maskBlue);
				alpha = static_cast<unsigned char>((maskRed + maskGreen + maskBlue) / 3);
			}
			// Rows are potWidth texels apart, so texels to the right of the image stay as padding.
			PackTexel(texels, texelRow * p_potWidth + column, p_type, red, green, blue, alpha);
		}
	}
	if (p_mask != NULL)
		SDL_UnlockSurface(p_mask);
	SDL_UnlockSurface(p_image);
	return texels;
}

// 8888 places red in the top byte and alpha in the low byte. 4444 gives each channel 4 bits, red
// highest. 5551 puts red in bits 11 to 15, green in 6 to 10, blue in 1 to 5 and alpha in bit 0,
// which only an alpha of 255 sets.
void zel2DTexture::PackTexel(void* p_texels, size_t p_index, unsigned long p_type,
	unsigned char p_red, unsigned char p_green, unsigned char p_blue, unsigned char p_alpha)
{
	if (p_type == GL_UNSIGNED_INT_8_8_8_8)
	{
		static_cast<Uint32*>(p_texels)[p_index] = (static_cast<Uint32>(p_red) << 24)
			| (static_cast<Uint32>(p_green) << 16) | (static_cast<Uint32>(p_blue) << 8) | p_alpha;
	}
	else if (p_type == GL_UNSIGNED_SHORT_4_4_4_4)
	{
		static_cast<Uint16*>(p_texels)[p_index] = static_cast<Uint16>((ReducedColour(p_red, 15) << 12)
			| (ReducedColour(p_green, 15) << 8) | (ReducedColour(p_blue, 15) << 4) | ReducedColour(p_alpha, 15));
	}
	else
	{
		static_cast<Uint16*>(p_texels)[p_index] = static_cast<Uint16>((ReducedColour(p_red, 31) << 11)
			| (ReducedColour(p_green, 31) << 6) | (ReducedColour(p_blue, 31) << 1) | ReducedColour(p_alpha, 1));
	}
}

// Gives the smallest power of two not below the dimension, except that 2 is skipped: 0 and 1 give
// 1, 2 and 3 give 4, 5 gives 8, 300 gives 512 and 32768 gives 32768. Above 32768 the result would
// be 65536, which does not fit the return type; CheckImageSize refuses such sides first.
unsigned short zel2DTexture::NearestPOTDimension(unsigned short p_dimension)
{
	if (p_dimension <= 1)
		return 1;
	// The candidates after 1 start at 4, so a dimension of 2 gives 4.
	int power = 2;
	unsigned int candidate = static_cast<unsigned int>(std::pow(2.0, power));
	while (candidate < p_dimension)
	{
		++power;
		candidate = static_cast<unsigned int>(std::pow(2.0, power));
	}
	return static_cast<unsigned short>(candidate);
}

unsigned char zel2DTexture::ReducedColour(unsigned char p_colour, unsigned char p_maximum)
{
	// Kept in this order: the rounding it gives (85 gives 4 of 15) is what stored art was made with.
	const double reduced = (p_colour / 255.0 * 100.0) * (p_maximum / 100.0);
	// The result is at most p_maximum, so the mask leaves it unchanged.
	return static_cast<unsigned char>(static_cast<unsigned int>(reduced) & 0xFF);
}

// Descends from this node without recursion, going to m_firstChild for a greater label and to
// m_secondChild for a smaller one, and hangs the new node where that child is NULL. An equal label
// throws before p_label is adopted, so the caller still owns it.
void zel2DTexture::Insert2DTexture(char* p_label, unsigned long p_textureName, unsigned short p_width,
	unsigned short p_height, unsigned short p_potWidth, unsigned short p_potHeight, zelStringQueue* p_errorStrings)
{
	zel2DTexture* entry = this;
	for (;;)
	{
		const int comparison = std::strcmp(p_label, entry->m_label);
		if (comparison == 0)
		{
			PushErrorString(zel2DTEXTURE_LIST_ERROR__LABEL_FOUND, p_label);
			throw zel2DTEXTURE_LIST_ERROR__LABEL_FOUND;
		}
		zel2DTexture** child = comparison > 0 ? &entry->m_firstChild : &entry->m_secondChild;
		if (*child == NULL)
		{
			*child = new zel2DTexture(p_label, p_textureName, p_width, p_height, p_potWidth, p_potHeight,
				p_errorStrings);
			return;
		}
		entry = *child;
	}
}

// Formats the line as the message followed by the detail in quotes and brackets. The queue keeps
// its own copy, so the line is freed here. With no queue nothing is recorded, but callers still
// throw.
void zel2DTexture::PushErrorString(const char* p_error, const char* p_detail)
{
	if (m_errorStrings == NULL)
		return;
	char* line = zelStringConcatenation::ConcatenateStrings(p_error, " (\"", p_detail, "\")", static_cast<const char*>(NULL));
	m_errorStrings->Push(line);
	std::free(line);
}

// Pushes the bare message when there is no detail to add.
void zel2DTexture::PushErrorString(const char* p_error)
{
	if (m_errorStrings != NULL)
		m_errorStrings->Push(p_error);
}
