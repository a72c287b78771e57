// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleHighlightOrder.h"

#include <cstdlib>

namespace
{
	// Middles doubled, so that they stay whole numbers.
	int MiddleX(const brindleHighlightPlace& p_place)
	{
		return p_place.left + p_place.right;
	}

	int MiddleY(const brindleHighlightPlace& p_place)
	{
		return p_place.bottom + p_place.top;
	}

	// How far a candidate is from where the highlight leaves: first the
	// rows between them, then the columns; the smaller the nearer.
	struct Distance
	{
		int rows;
		int columns;
	};

	// Chooses, among the selectable places other than p_from that p_take
	// accepts, the one p_distance puts nearest; reading order breaks ties.
	template <class Take, class Measure>
	int Nearest(const brindleHighlightPlace* p_places, int p_count, int p_from, Take p_take, Measure p_distance)
	{
		int best = brindleHIGHLIGHT__NONE;
		Distance bestDistance = { 0, 0 };
		for (int i = 0; i < p_count; ++i)
		{
			if (i == p_from || !p_places[i].selectable || !p_take(p_places[i]))
				continue;
			const Distance distance = p_distance(p_places[i]);
			if (best == brindleHIGHLIGHT__NONE || distance.rows < bestDistance.rows
				|| (distance.rows == bestDistance.rows && distance.columns < bestDistance.columns)
				|| (distance.rows == bestDistance.rows && distance.columns == bestDistance.columns
					&& ReadsBefore(p_places, i, best)))
			{
				best = i;
				bestDistance = distance;
			}
		}
		return best;
	}

	// The selectable place that comes right after p_from in reading order
	// (p_forward) or right before it, wrapping round at the ends.
	int Neighbour(const brindleHighlightPlace* p_places, int p_count, int p_from, bool p_forward)
	{
		int beyond = brindleHIGHLIGHT__NONE;
		int wrapped = brindleHIGHLIGHT__NONE;
		for (int i = 0; i < p_count; ++i)
		{
			if (i == p_from || !p_places[i].selectable)
				continue;
			// Ahead means after p_from when going forward, before it going back.
			const bool ahead = p_forward ? ReadsBefore(p_places, p_from, i) : ReadsBefore(p_places, i, p_from);
			const auto closer = [&](int p_best) {
				return p_best == brindleHIGHLIGHT__NONE
					|| (p_forward ? ReadsBefore(p_places, i, p_best) : ReadsBefore(p_places, p_best, i));
			};
			if (ahead && closer(beyond))
				beyond = i;
			if (closer(wrapped))
				wrapped = i;
		}
		if (beyond != brindleHIGHLIGHT__NONE)
			return beyond;
		if (wrapped != brindleHIGHLIGHT__NONE)
			return wrapped;
		return p_places[p_from].selectable ? p_from : brindleHIGHLIGHT__NONE;
	}

	// Down (p_down) or up: the nearest row that way, else the farthest row
	// the other way, else the reading order.
	int Vertical(const brindleHighlightPlace* p_places, int p_count, int p_from, bool p_down)
	{
		const brindleHighlightPlace& from = p_places[p_from];
		const int sign = p_down ? 1 : -1;
		// Positive for a row the way the highlight goes.
		const auto ahead = [&](const brindleHighlightPlace& p_place) { return sign * (from.bottom - p_place.bottom); };
		const auto columns = [&](const brindleHighlightPlace& p_place) { return abs(MiddleX(p_place) - MiddleX(from)); };

		const int next = Nearest(p_places, p_count, p_from,
			[&](const brindleHighlightPlace& p_place) { return ahead(p_place) > 0; },
			[&](const brindleHighlightPlace& p_place) { return Distance{ ahead(p_place), columns(p_place) }; });
		if (next != brindleHIGHLIGHT__NONE)
			return next;
		const int wrapped = Nearest(p_places, p_count, p_from,
			[&](const brindleHighlightPlace& p_place) { return ahead(p_place) < 0; },
			[&](const brindleHighlightPlace& p_place) { return Distance{ ahead(p_place), columns(p_place) }; });
		if (wrapped != brindleHIGHLIGHT__NONE)
			return wrapped;
		return Neighbour(p_places, p_count, p_from, p_down);
	}
}

bool ReadsBefore(const brindleHighlightPlace* p_places, int p_a, int p_b)
{
	const brindleHighlightPlace& a = p_places[p_a];
	const brindleHighlightPlace& b = p_places[p_b];
	if (a.bottom != b.bottom)
		return a.bottom > b.bottom;
	if (a.left != b.left)
		return a.left < b.left;
	return p_a < p_b;
}

int MovedHighlight(const brindleHighlightPlace* p_places, int p_count, int p_from, brindleHIGHLIGHT_MOVE p_move)
{
	if (p_from < 0 || p_from >= p_count)
		return FirstSelectable(p_places, p_count);
	switch (p_move)
	{
	case brindleHIGHLIGHT_MOVE__NEXT:
		return Neighbour(p_places, p_count, p_from, true);
	case brindleHIGHLIGHT_MOVE__PREVIOUS:
		return Neighbour(p_places, p_count, p_from, false);
	case brindleHIGHLIGHT_MOVE__DOWN:
		return Vertical(p_places, p_count, p_from, true);
	case brindleHIGHLIGHT_MOVE__UP:
	default:
		return Vertical(p_places, p_count, p_from, false);
	}
}

int NearestSelectable(const brindleHighlightPlace* p_places, int p_count, int p_place)
{
	if (p_place < 0 || p_place >= p_count)
		return FirstSelectable(p_places, p_count);
	if (p_places[p_place].selectable)
		return p_place;
	// The same row first, so that a pressed button that disables itself
	// hands the highlight along its row, not into the row below.
	const brindleHighlightPlace& to = p_places[p_place];
	return Nearest(p_places, p_count, p_place, [](const brindleHighlightPlace&) { return true; },
		[&](const brindleHighlightPlace& p_other) {
			return Distance{ abs(MiddleY(p_other) - MiddleY(to)), abs(MiddleX(p_other) - MiddleX(to)) };
		});
}

int FirstSelectable(const brindleHighlightPlace* p_places, int p_count)
{
	int first = brindleHIGHLIGHT__NONE;
	for (int i = 0; i < p_count; ++i)
		if (p_places[i].selectable && (first == brindleHIGHLIGHT__NONE || ReadsBefore(p_places, i, first)))
			first = i;
	return first;
}
