// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplaySprite.h"

#include "zel2DTexture.h"
#include "zelHighLevelList.h"
#include "zelStringConcatenation.h"
#include "zelStringQueue.h"
#include "zelplayPadding.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <new>

// Labels of the definition's members. The three behaviour strings are the only values accepted for
// the behaviour member, with case ignored.
const char zelplaySPRITE_DEFINITION_MEMBER__TEXTURE_LIST_PATH[] = "path";
const char zelplaySPRITE_DEFINITION_MEMBER__DELAY_BETWEEN_FRAMES[] = "delay";
const char zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR[] = "behaviour";
const char zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT[] = "bRepeat";
const char zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REVERSE[] = "bReverse";
const char zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__HALT[] = "bHalt";
const char zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT_FROM_FRAME_NO[] = "bRepeatFrom";

// Each message is pushed to the error queue and then thrown as this very pointer, so a caller can
// compare the caught const char* against these arrays. Messages rethrown from the list and texture
// loaders arrive the same way.
const char zelplaySPRITE_ERROR__NULL_DEFINITION_PATH[] =
	"(zelplaySprite::[constructor (as potential parent)]) passed NULL as the path to the high-level definition from which to create the sprite";
const char zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION[] =
	"(zelplaySprite::[constructor (as potential parent)]) unable to open the high-level definition at the specified path, from which to create the sprite";
const char zelplaySPRITE_ERROR__MALFORMED_DEFINITION[] =
	"(zelplaySprite::[constructor (as potential parent)]) error occurred whilst creating sprite from the high-level definition at the specified path";
const char zelplaySPRITE_ERROR__INCOMPLETE_DEFINITION[] =
	"(zelplaySprite::[constructor (as potential parent)]) although the high-level sprite defintion at the specified path states that the animation of the sprite repeats, it does not state the frame no. from which the animation of the sprite repeats";
const char zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO[] =
	"(zelplaySprite::[constructor (as potential parent)]) the frame no. from which the animation of the sprite repeats stated in the high-level defintion at the specified path is greater than the no. of frames in the animation of that sprite";
const char zelplaySPRITE_ERROR__ILLEGAL_NO_OF_FRAMES[] =
	"(zelplaySprite::[constructor (as potential parent)]) the texture list named in the high-level definition at the specified path holds more than 255 frames, or none";
const char zelplaySPRITE_ERROR__NOT_ENOUGH_MEMORY[] =
	"(zelplaySprite::[constructor (as potential parent)]) not enough memory for the frames of the sprite defined at the specified path";
const char zelplaySPRITE_ERROR__NULL_PARENT[] =
	"(zelplaySprite::[constructor (as child)]) passed NULL as the parent sprite from which to create the sprite";
const char zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT[] =
	"(zelplaySprite::[destructor]) unable to delete that sprite, as it is a parent to child sprites which have not been deleted; parent-child relationships must be deleted in the opposite of the order they were created in";

namespace
{
	// The frame count is kept in an unsigned char.
	const unsigned int MAXIMUM_NO_OF_FRAMES = 255;
}

// Reads the definition, then loads the frames, then Reset starts playback. Any failure pushes a
// message and throws a const char*, and the destructor does not run, so each step releases what it
// took.
zelplaySprite::zelplaySprite(const char* p_definitionPath, zelStringQueue* p_errorStrings)
	: m_parent(NULL), m_isChild(false), m_noOfChildren(0), m_errorStrings(p_errorStrings),
	m_textures(NULL), m_frameTextures(NULL), m_noOfFrames(0), m_delayBetweenFrames(0),
	m_behaviour(zelplaySPRITE_BEHAVIOUR__HALT), m_repeatFromFrameNo(0)
{
	if (p_definitionPath == NULL)
	{
		PushErrorString(zelplaySPRITE_ERROR__NULL_DEFINITION_PATH);
		throw zelplaySPRITE_ERROR__NULL_DEFINITION_PATH;
	}
	// Kept apart from m_repeatFromFrameNo so that an absent member can be told from one given as
	// 0.
	bool repeatFromListed = false;
	char* textureListPath = InputDefinition(p_definitionPath, &repeatFromListed);
	try
	{
		InputFrames(p_definitionPath, textureListPath, repeatFromListed);
	}
	catch (const char*)
	{
		// The path is freed on both outcomes, because InputDefinition handed its ownership to this
		// constructor.
		free(textureListPath);
		throw;
	}
	free(textureListPath);
	// Must follow InputDefinition, since Reset starts the timer from m_delayBetweenFrames.
	Reset();
}

// Copies the parent's pointers and timing, not its textures. The child draws the parent's frames,
// which stay allocated while the parent's count of children is above zero.
zelplaySprite::zelplaySprite(zelplaySprite* p_parent, zelStringQueue* p_errorStrings)
	: m_parent(p_parent), m_isChild(true), m_noOfChildren(0), m_errorStrings(p_errorStrings),
	m_textures(NULL), m_frameTextures(NULL), m_noOfFrames(0), m_delayBetweenFrames(0),
	m_behaviour(zelplaySPRITE_BEHAVIOUR__HALT), m_repeatFromFrameNo(0)
{
	// Throws before touching any count, so a failed child leaves no parent counting it.
	if (p_parent == NULL)
	{
		PushErrorString(zelplaySPRITE_ERROR__NULL_PARENT);
		throw zelplaySPRITE_ERROR__NULL_PARENT;
	}
	// Paired with the DecrementNoOfChildren in the destructor. No later step here can throw, so
	// the count never outlives a failed child.
	p_parent->IncrementNoOfChildren();
	m_textures = p_parent->Textures();
	m_frameTextures = p_parent->FrameTextures();
	m_noOfFrames = p_parent->NoOfFrames();
	m_delayBetweenFrames = p_parent->DelayBetweenFrames();
	m_behaviour = p_parent->Behaviour();
	m_repeatFromFrameNo = p_parent->RepeatFromFrameNo();
	// Gives the child its own fresh playback and placement rather than the parent's current ones.
	Reset();
}

zelplaySprite::~zelplaySprite() noexcept(false)
{
	// Throwing here leaves every allocation in place. Children must be deleted before their
	// parent.
	if (m_noOfChildren != 0)
	{
		PushErrorString(zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT);
		throw zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT;
	}
	// A child owns nothing; it only releases its hold on the parent.
	if (m_isChild)
	{
		m_parent->DecrementNoOfChildren();
		return;
	}
	// Only the array is deleted, not the pointers it holds, which came from m_textures->Bind.
	delete[] m_frameTextures;
	delete m_textures;
}

// Reads the definition into the timing fields and returns the texture list
// path (malloc'ed; the caller frees it).
char* zelplaySprite::InputDefinition(const char* p_definitionPath, bool* p_repeatFromListed)
{
	FILE* file = fopen(p_definitionPath, "r");
	if (file == NULL)
	{
		PushErrorString(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, p_definitionPath);
		throw zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION;
	}
	// Deleted on every path below, whether reading succeeds or throws.
	zelHighLevelList* definition = new zelHighLevelList(m_errorStrings);
	try
	{
		// Members and their ranges are declared before Input reads the file, so what is read is
		// checked against them.
		InitialiseHighLevelSpriteDefinition(definition);
		definition->Input(file);
	}
	catch (const char*)
	{
		fclose(file);
		delete definition;
		// Pushed after whatever the list itself queued. The bare rethrow keeps the list's own
		// thrown message.
		PushErrorString(zelplaySPRITE_ERROR__MALFORMED_DEFINITION, p_definitionPath);
		throw;
	}
	fclose(file);

	char* textureListPath = NULL;
	try
	{
		m_behaviour = Behaviour(definition);
		*p_repeatFromListed = definition->MemberHasBeenInput(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT_FROM_FRAME_NO);
		// Read even when the behaviour is reverse or halt. The cast is lossless because the
		// member's range is 0 to 255.
		if (*p_repeatFromListed)
			m_repeatFromFrameNo = static_cast<unsigned char>(definition->Int(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT_FROM_FRAME_NO));
		else if (m_behaviour == zelplaySPRITE_BEHAVIOUR__REPEAT)
		{
			// Only repeat needs a start frame; reverse and halt run without one.
			PushErrorString(zelplaySPRITE_ERROR__INCOMPLETE_DEFINITION, p_definitionPath);
			throw zelplaySPRITE_ERROR__INCOMPLETE_DEFINITION;
		}
		// The range set for this member is 0 to 65535, so the cast to unsigned short loses
		// nothing.
		m_delayBetweenFrames = static_cast<unsigned short>(definition->Int(zelplaySPRITE_DEFINITION_MEMBER__DELAY_BETWEEN_FRAMES));
		textureListPath = definition->String(zelplaySPRITE_DEFINITION_MEMBER__TEXTURE_LIST_PATH);
	}
	catch (const char*)
	{
		delete definition;
		throw;
	}
	delete definition;
	return textureListPath;
}

// Loads the texture list and takes its listings, in file order, as the frames.
void zelplaySprite::InputFrames(const char* p_definitionPath, const char* p_textureListPath, bool p_repeatFromListed)
{
	// Filled by the zel2DTexture constructor with the labels of the list's textures.
	zelStringQueue labels;
	try
	{
		// If this throws, m_textures stays NULL and nothing else has been allocated.
		m_textures = new zel2DTexture(p_textureListPath, &labels, m_errorStrings);
	}
	catch (const char*)
	{
		PushErrorString(zelplaySPRITE_ERROR__MALFORMED_DEFINITION, p_definitionPath);
		throw;
	}

	unsigned int noOfLabels = 0;
	labels.Reset();
	while (!labels.IsEndOfQueue())
	{
		// Each label popped is freed at once; this pass only counts them.
		free(labels.Pop());
		++noOfLabels;
	}
	const char* error = NULL;
	// The count must fit the unsigned char m_noOfFrames: 256 labels would otherwise wrap to 0
	// frames.
	if (noOfLabels == 0 || noOfLabels > MAXIMUM_NO_OF_FRAMES)
		error = zelplaySPRITE_ERROR__ILLEGAL_NO_OF_FRAMES;
	else if (p_repeatFromListed && m_repeatFromFrameNo >= noOfLabels)
		error = zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO;
	else
	{
		m_noOfFrames = static_cast<unsigned char>(noOfLabels);
		// nothrow turns a lack of memory into this message instead of std::bad_alloc.
		m_frameTextures = new (std::nothrow) zel2DTexture*[m_noOfFrames];
		if (m_frameTextures == NULL)
			error = zelplaySPRITE_ERROR__NOT_ENOUGH_MEMORY;
	}
	// The throw skips the destructor, so the texture list is deleted here. Nulling it leaves no
	// dangling pointer on the half-built object.
	if (error != NULL)
	{
		delete m_textures;
		m_textures = NULL;
		PushErrorString(error, p_definitionPath);
		throw error;
	}

	// A second pass from the first label pairs frame k with the k-th label.
	labels.Reset();
	for (unsigned int frame = 0; frame < m_noOfFrames; ++frame)
	{
		// Every label came from this very list, so Bind finds it.
		char* label = labels.Pop();
		m_frameTextures[frame] = m_textures->Bind(label);
		free(label);
	}
}

void zelplaySprite::InitialiseHighLevelSpriteDefinition(zelHighLevelList* p_definition)
{
	p_definition->NewMember(zelplaySPRITE_DEFINITION_MEMBER__TEXTURE_LIST_PATH, zelHLL_MEMBER_TYPE__STRING);
	p_definition->NewMember(zelplaySPRITE_DEFINITION_MEMBER__DELAY_BETWEEN_FRAMES, zelHLL_MEMBER_TYPE__INT);
	// Matches the unsigned short that holds the delay.
	p_definition->SetIntMemberRange(zelplaySPRITE_DEFINITION_MEMBER__DELAY_BETWEEN_FRAMES, 0, 65535);
	p_definition->NewMember(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR, zelHLL_MEMBER_TYPE__STRING);
	// The variadic lists end with NULL, cast so that the terminator is passed as a pointer.
	p_definition->SetAcceptableStrings__DisableMinMaxLength(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR,
		zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT, zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REVERSE,
		zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__HALT, static_cast<const char*>(NULL));
	p_definition->SetIgnoreCaseOfAcceptableStrings(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR, true);
	p_definition->NewMember(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT_FROM_FRAME_NO, zelHLL_MEMBER_TYPE__INT);
	// Matches the unsigned char that holds the start frame.
	p_definition->SetIntMemberRange(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT_FROM_FRAME_NO, 0, 255);
	p_definition->NewBreakMembers(zelplaySPRITE_DEFINITION_MEMBER__TEXTURE_LIST_PATH,
		zelplaySPRITE_DEFINITION_MEMBER__DELAY_BETWEEN_FRAMES, zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR,
		static_cast<const char*>(NULL));
}

// Compared case-insensitively, as the accepted strings are. Any value matching neither of the
// first two counts as halt.
int zelplaySprite::Behaviour(zelHighLevelList* p_definition)
{
	if (p_definition->CompareStringToIgnoreCase(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR,
		zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REPEAT))
		return zelplaySPRITE_BEHAVIOUR__REPEAT;
	if (p_definition->CompareStringToIgnoreCase(zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR,
		zelplaySPRITE_DEFINITION_MEMBER__BEHAVIOUR__REVERSE))
		return zelplaySPRITE_BEHAVIOUR__REVERSE;
	return zelplaySPRITE_BEHAVIOUR__HALT;
}

// Advances before drawing, so the frame shown already reflects p_elapsed, which is in the units of
// the delay.
void zelplaySprite::Render(unsigned int p_elapsed)
{
	AdvanceAnimation(p_elapsed);
	Draw();
}

void zelplaySprite::AdvanceAnimation(unsigned int p_elapsed)
{
	// A step of 0 means halted; only the end of a halt animation sets it, and Reset clears it.
	if (m_frameStep == 0)
		return;
	// The time left is never negative between calls, so comparing first keeps
	// huge elapsed times from overflowing.
	if (m_timeToNextFrame > 0 && static_cast<unsigned int>(m_timeToNextFrame) > p_elapsed)
	{
		m_timeToNextFrame -= static_cast<int>(p_elapsed);
		return;
	}
	// Any overshoot is dropped: at most one frame per call.
	m_frameNo += m_frameStep;
	// The full delay restarts even after an overshoot. With a delay of 100, 30 left and 50
	// elapsed, the frame advances and 100 is left, so the extra 20 is lost.
	m_timeToNextFrame = m_delayBetweenFrames;
	if (m_frameNo >= m_noOfFrames)
	{
		// With 5 frames and a start frame of 2, frame 4 is followed by frame 2.
		if (m_behaviour == zelplaySPRITE_BEHAVIOUR__REPEAT)
			m_frameNo = m_repeatFromFrameNo;
		else if (m_behaviour == zelplaySPRITE_BEHAVIOUR__REVERSE)
		{
			// A single frame has nothing to play backwards to.
			if (m_noOfFrames > 1)
			{
				// With 5 frames, frame 4 is followed by 3, then 2, 1, 0 going down, so the last
				// frame is not shown twice.
				m_frameNo = m_noOfFrames - 2;
				m_frameStep = -1;
			}
			else
				m_frameNo = 0;
		}
		else
		{
			// Halt stays on the last frame, and the step of 0 stops later calls early.
			m_frameNo = m_noOfFrames - 1;
			m_frameStep = 0;
		}
	}
	else if (m_frameNo < 0)
	{
		// Reached only while reversing. Turning at frame 1 keeps frame 0 from showing twice, so 3
		// frames play 0 1 2 1 0 1 2.
		m_frameNo = 1;
		m_frameStep = 1;
	}
}

// The quad covers the padded texture; its transparent padding shows
// nothing. Flips mirror that whole quad, so a flipped image narrower than its
// texture appears at the quad's far end.
void zelplaySprite::Draw() const
{
	// Every sprite has at least one frame, and m_frameNo always lies within 0 to m_noOfFrames - 1
	// between calls.
	const zel2DTexture* frame = m_frameTextures[m_frameNo];
	frame->Bind();
	float width = frame->Width();
	float height = frame->Height();
	float potWidth = frame->POTWidth();
	float potHeight = frame->POTHeight();
	float compensationX = 0.0f;
	float compensationY = 0.0f;
	// Scaling grows the quad and the image alike. The image's own width is kept for compensation
	// and the rotation centre.
	if (m_hScalingEnabled)
	{
		potWidth *= m_hScale;
		const float scaledWidth = width * m_hScale;
		// Width 20 scaled by 2 gives 40 and a compensation of 20. Moving back by 10 keeps the
		// centre 10 pixels from the unscaled left edge.
		if (m_compensationForHScalingEnabled)
			compensationX = scaledWidth - width;
		width = scaledWidth;
	}
	if (m_vScalingEnabled)
	{
		potHeight *= m_vScale;
		const float scaledHeight = height * m_vScale;
		if (m_compensationForVScalingEnabled)
			compensationY = scaledHeight - height;
		height = scaledHeight;
	}

	glPushMatrix();
	// Compensation keeps the scaled image centred where the unscaled one was.
	glTranslatef(m_bottomLeftX - compensationX * 0.5f, m_bottomLeftY - compensationY * 0.5f, 0.0f);
	if (m_rotationEnabled)
	{
		// About the centre of the visible image, not of the padded texture.
		glTranslatef(width * 0.5f, height * 0.5f, 0.0f);
		// glRotatef turns positive angles anticlockwise, so the negation makes positive angles
		// turn clockwise, as bearings do.
		glRotatef(-m_angleOfRotation, 0.0f, 0.0f, 1.0f);
		glTranslatef(-width * 0.5f, -height * 0.5f, 0.0f);
	}
	// An upright sprite of its own size draws only the part of the quad its
	// image can reach.
	const bool ownSize = (!m_hScalingEnabled || m_hScale == 1.0f) && (!m_vScalingEnabled || m_vScale == 1.0f);
	const bool upright = !m_rotationEnabled && ownSize;
	// A 20-pixel image in a 32-texel texture keeps 21 texels, so s is 21/32. Scaled or rotated
	// sprites keep the whole texture.
	const float keptWidth = upright ? zelplayTexelsReached(frame->Width(), frame->POTWidth()) : frame->POTWidth();
	const float keptHeight = upright ? zelplayTexelsReached(frame->Height(), frame->POTHeight()) : frame->POTHeight();
	// A flip mirrors the whole quad: the image, and the part kept, then
	// stand at the far end.
	const float s = keptWidth / frame->POTWidth();
	const float t = keptHeight / frame->POTHeight();
	// Flipped with potWidth 32 and s of 21/32, the quad spans x 11 to 32, with texture coordinates
	// running from s down to 0.
	const float x0 = m_hFlipEnabled ? potWidth * (1.0f - s) : 0.0f;
	const float x1 = m_hFlipEnabled ? potWidth : potWidth * s;
	const float y0 = m_vFlipEnabled ? potHeight * (1.0f - t) : 0.0f;
	const float y1 = m_vFlipEnabled ? potHeight : potHeight * t;
	const float s0 = m_hFlipEnabled ? s : 0.0f;
	const float s1 = m_hFlipEnabled ? 0.0f : s;
	const float t0 = m_vFlipEnabled ? t : 0.0f;
	const float t1 = m_vFlipEnabled ? 0.0f : t;
	glBegin(GL_QUADS);
	// Vertices run top-left, top-right, bottom-right, bottom-left. t1 is the top because texture t
	// grows upward from the bottom row of the image.
	glTexCoord2f(s0, t1);
	glVertex2f(x0, y1);
	glTexCoord2f(s1, t1);
	glVertex2f(x1, y1);
	glTexCoord2f(s1, t0);
	glVertex2f(x1, y0);
	glTexCoord2f(s0, t0);
	glVertex2f(x0, y0);
	glEnd();
	glPopMatrix();
}

void zelplaySprite::Reset()
{
	// Playback starts on frame 0, moving forward, with the full delay to wait. Placement,
	// rotation, flips and scaling all return to their defaults.
	m_timeToNextFrame = m_delayBetweenFrames;
	m_frameStep = 1;
	m_frameNo = 0;
	m_bottomLeftX = 0;
	m_bottomLeftY = 0;
	m_rotationEnabled = false;
	m_angleOfRotation = 0.0f;
	m_hFlipEnabled = false;
	m_vFlipEnabled = false;
	m_hScale = 1.0f;
	m_vScale = 1.0f;
	m_hScalingEnabled = false;
	m_vScalingEnabled = false;
	m_compensationForHScalingEnabled = false;
	m_compensationForVScalingEnabled = false;
}

// True only after a halt animation has reached its last frame, until Reset.
bool zelplaySprite::Halted() const { return m_frameStep == 0; }
unsigned char zelplaySprite::NoOfFrames() const { return m_noOfFrames; }
// The cast is safe because m_frameNo is never negative between calls.
unsigned char zelplaySprite::FrameNo() const { return static_cast<unsigned char>(m_frameNo); }

// Wraps from the last frame to the first whatever the behaviour, and leaves the timer and step
// untouched, so a halted sprite stays halted.
void zelplaySprite::IncrementFrameNo()
{
	++m_frameNo;
	if (m_frameNo >= m_noOfFrames)
		m_frameNo = 0;
}

// Wraps from frame 0 to the last frame, without touching the timer or step.
void zelplaySprite::DecrementFrameNo()
{
	--m_frameNo;
	if (m_frameNo < 0)
		m_frameNo = m_noOfFrames - 1;
}

short zelplaySprite::BottomLeftX() const { return m_bottomLeftX; }
short zelplaySprite::BottomLeftY() const { return m_bottomLeftY; }
void zelplaySprite::BottomLeftX(short p_x) { m_bottomLeftX = p_x; }
void zelplaySprite::BottomLeftY(short p_y) { m_bottomLeftY = p_y; }

void zelplaySprite::EnableRotation() { m_rotationEnabled = true; }
void zelplaySprite::DisableRotation() { m_rotationEnabled = false; }
bool zelplaySprite::RotationEnabled() const { return m_rotationEnabled; }
void zelplaySprite::AngleOfRotation(float p_angle) { m_angleOfRotation = p_angle; }
float zelplaySprite::AngleOfRotation() const { return m_angleOfRotation; }

void zelplaySprite::EnableHFlip() { m_hFlipEnabled = true; }
void zelplaySprite::DisableHFlip() { m_hFlipEnabled = false; }
bool zelplaySprite::HFlipEnabled() const { return m_hFlipEnabled; }
void zelplaySprite::EnableVFlip() { m_vFlipEnabled = true; }
void zelplaySprite::DisableVFlip() { m_vFlipEnabled = false; }
bool zelplaySprite::VFlipEnabled() const { return m_vFlipEnabled; }

void zelplaySprite::EnableHScaling() { m_hScalingEnabled = true; }
void zelplaySprite::DisableHScaling() { m_hScalingEnabled = false; }
bool zelplaySprite::HScalingEnabled() const { return m_hScalingEnabled; }
void zelplaySprite::HScale(float p_scale) { m_hScale = p_scale; }
float zelplaySprite::HScale() const { return m_hScale; }
void zelplaySprite::EnableCompensationForHScaling() { m_compensationForHScalingEnabled = true; }
void zelplaySprite::DisableCompensationForHScaling() { m_compensationForHScalingEnabled = false; }
bool zelplaySprite::CompensationForHScalingEnabled() const { return m_compensationForHScalingEnabled; }

void zelplaySprite::EnableVScaling() { m_vScalingEnabled = true; }
void zelplaySprite::DisableVScaling() { m_vScalingEnabled = false; }
bool zelplaySprite::VScalingEnabled() const { return m_vScalingEnabled; }
void zelplaySprite::VScale(float p_scale) { m_vScale = p_scale; }
float zelplaySprite::VScale() const { return m_vScale; }
void zelplaySprite::EnableCompensationForVScaling() { m_compensationForVScalingEnabled = true; }
void zelplaySprite::DisableCompensationForVScaling() { m_compensationForVScalingEnabled = false; }
bool zelplaySprite::CompensationForVScalingEnabled() const { return m_compensationForVScalingEnabled; }

// The current frame's image size, not its padded texture size.
unsigned short zelplaySprite::WidthInPixels() const { return m_frameTextures[m_frameNo]->Width(); }
unsigned short zelplaySprite::HeightInPixels() const { return m_frameTextures[m_frameNo]->Height(); }

// These accessors give a child constructor the parent's shared state.
zel2DTexture* zelplaySprite::Textures() const { return m_textures; }
zel2DTexture** zelplaySprite::FrameTextures() const { return m_frameTextures; }
unsigned short zelplaySprite::DelayBetweenFrames() const { return m_delayBetweenFrames; }
int zelplaySprite::Behaviour() const { return m_behaviour; }
unsigned char zelplaySprite::RepeatFromFrameNo() const { return m_repeatFromFrameNo; }
void zelplaySprite::IncrementNoOfChildren() { ++m_noOfChildren; }
void zelplaySprite::DecrementNoOfChildren() { --m_noOfChildren; }

void zelplaySprite::PushErrorString(const char* p_error, const char* p_detail)
{
	if (m_errorStrings == NULL)
		return;
	// With a detail of hero.def, the pushed line reads as the message followed by (\"hero.def\").
	// The joined line is freed once pushed.
	char* line = zelStringConcatenation::ConcatenateStrings(p_error, " (\"", p_detail, "\")", static_cast<const char*>(NULL));
	m_errorStrings->Push(line);
	free(line);
}

void zelplaySprite::PushErrorString(const char* p_error)
{
	// A NULL queue silently drops the message, while the caller still throws.
	if (m_errorStrings != NULL)
		m_errorStrings->Push(p_error);
}
