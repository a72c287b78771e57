// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainPicture.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace
{
	// Writes the four low bytes of p_value, most significant first.
	void PutBigEndian(std::vector<unsigned char>& p_bytes, unsigned long p_value)
	{
		for (int shift = 24; shift >= 0; shift -= 8)
			p_bytes.push_back(static_cast<unsigned char>((p_value >> shift) & 0xFF));
	}

	// Each chunk is its data's length, its four-letter type, the data itself, and a CRC computed
	// over the type and the data only; start marks the byte after the length.
	void PutChunk(std::vector<unsigned char>& p_file, const char* p_type, const std::vector<unsigned char>& p_data)
	{
		PutBigEndian(p_file, p_data.size());
		const size_t start = p_file.size();
		p_file.insert(p_file.end(), p_type, p_type + 4);
		p_file.insert(p_file.end(), p_data.begin(), p_data.end());
		PutBigEndian(p_file, crc32(0, &p_file[start], static_cast<uInt>(p_file.size() - start)));
	}

	// The picture's rows, each a filter byte (none) and the pixels, deflated.
	bool CompressedRows(int p_width, int p_height, const unsigned char p_rgb[3], std::vector<unsigned char>& p_out)
	{
		// Every row is the same, a zero filter byte followed by the pixel's red, green and blue
		// repeated, so one row buffer is fed to deflate for each line.
		std::vector<unsigned char> row(1 + 3 * static_cast<size_t>(p_width));
		row[0] = 0;
		for (size_t pixel = 0; pixel < static_cast<size_t>(p_width); ++pixel)
			for (int channel = 0; channel < 3; ++channel)
				row[1 + 3 * pixel + channel] = p_rgb[channel];
		// The zero-initialised stream leaves zalloc, zfree and opaque null, so zlib uses its
		// default allocator.
		z_stream stream = z_stream();
		if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
			return false;
		std::vector<unsigned char> buffer(1 << 16);
		int result = Z_OK;
		// There are p_height + 1 passes. The extra last pass gives no input and asks for Z_FINISH,
		// so everything still buffered is flushed.
		for (int line = 0; line <= p_height && result != Z_STREAM_END; ++line)
		{
			const bool last = line == p_height;
			stream.next_in = last ? Z_NULL : row.data();
			stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
			// Deflate is called again while it fills the whole output buffer, since more output
			// may then be waiting.
			do
			{
				stream.next_out = buffer.data();
				stream.avail_out = static_cast<uInt>(buffer.size());
				result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
				p_out.insert(p_out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
			}
			while (stream.avail_out == 0 && result != Z_STREAM_END);
		}
		deflateEnd(&stream);
		// The output is complete only when deflate reported the end of the stream.
		return result == Z_STREAM_END;
	}
}

bool WritePlainPicture(const std::string& p_path, int p_width, int p_height,
	unsigned char p_red, unsigned char p_green, unsigned char p_blue)
{
	const unsigned char rgb[3] = { p_red, p_green, p_blue };
	std::vector<unsigned char> header;
	// The IHDR data is the width and height, then 8 bits per channel, colour type 2 (RGB), and
	// zero for compression, filter and interlace.
	PutBigEndian(header, static_cast<unsigned long>(p_width));
	PutBigEndian(header, static_cast<unsigned long>(p_height));
	const unsigned char depthColourCompressionFilterInterlace[] = { 8, 2, 0, 0, 0 };
	header.insert(header.end(), depthColourCompressionFilterInterlace, depthColourCompressionFilterInterlace + 5);
	std::vector<unsigned char> rows;
	if (!CompressedRows(p_width, p_height, rgb, rows))
		return false;

	// The fixed eight-byte PNG signature comes before the chunks.
	const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
	std::vector<unsigned char> file(signature, signature + sizeof(signature));
	PutChunk(file, "IHDR", header);
	PutChunk(file, "IDAT", rows);
	PutChunk(file, "IEND", std::vector<unsigned char>());
	FILE* stream = std::fopen(p_path.c_str(), "wb");
	if (stream == NULL)
		return false;
	const bool written = std::fwrite(file.data(), 1, file.size(), stream) == file.size();
	// The file is closed even after a short write, and success needs both the full write and a
	// clean close.
	return std::fclose(stream) == 0 && written;
}
