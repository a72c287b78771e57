// SPDX-License-Identifier: GPL-3.0-or-later
// A gamepad made with the kernel's uinput, for the test that plays the real
// game with a pad: an Xbox-style pad (buttons A, B, X, Y, the shoulders,
// Back and Start, which SDL numbers 0 to 7; a left stick; a d-pad) named
// "brindle virtual pad". It exists from the line "ready" on its standard
// output until its standard input ends, and acts on one command a line:
//   button N   presses and releases button N (0 to 7)
//   hat X Y    holds the d-pad at X and Y (-1, 0 or 1; Y -1 is up)
//   axis A V   leans stick axis A (0 across, 1 down) to V (-32767 to 32767)
// Exits with 77 (skipped) when /dev/uinput cannot be opened.
#include <linux/uinput.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/ioctl.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
	const int BUTTONS[] = { BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_SELECT, BTN_START };
	const int NO_OF_BUTTONS = sizeof(BUTTONS) / sizeof(BUTTONS[0]);

	bool Send(int p_device, int p_type, int p_code, int p_value)
	{
		input_event event;
		memset(&event, 0, sizeof(event));
		event.type = static_cast<unsigned short>(p_type);
		event.code = static_cast<unsigned short>(p_code);
		event.value = p_value;
		return write(p_device, &event, sizeof(event)) == static_cast<ssize_t>(sizeof(event));
	}

	bool Sync(int p_device)
	{
		return Send(p_device, EV_SYN, SYN_REPORT, 0);
	}

	bool Create(int p_device)
	{
		bool made = ioctl(p_device, UI_SET_EVBIT, EV_KEY) == 0 && ioctl(p_device, UI_SET_EVBIT, EV_ABS) == 0;
		for (int button : BUTTONS)
			made = made && ioctl(p_device, UI_SET_KEYBIT, button) == 0;
		for (int axis : { ABS_X, ABS_Y, ABS_HAT0X, ABS_HAT0Y })
			made = made && ioctl(p_device, UI_SET_ABSBIT, axis) == 0;
		uinput_user_dev pad;
		memset(&pad, 0, sizeof(pad));
		snprintf(pad.name, UINPUT_MAX_NAME_SIZE, "brindle virtual pad");
		pad.id.bustype = BUS_VIRTUAL;
		pad.id.vendor = 0x1;
		pad.id.product = 0x1;
		pad.absmin[ABS_X] = pad.absmin[ABS_Y] = -32767;
		pad.absmax[ABS_X] = pad.absmax[ABS_Y] = 32767;
		pad.absmin[ABS_HAT0X] = pad.absmin[ABS_HAT0Y] = -1;
		pad.absmax[ABS_HAT0X] = pad.absmax[ABS_HAT0Y] = 1;
		return made && write(p_device, &pad, sizeof(pad)) == static_cast<ssize_t>(sizeof(pad))
			&& ioctl(p_device, UI_DEV_CREATE) == 0;
	}

	bool Act(int p_device, const std::string& p_line)
	{
		std::istringstream words(p_line);
		std::string command;
		int first = 0;
		int second = 0;
		words >> command >> first;
		if (command == "button" && first >= 0 && first < NO_OF_BUTTONS)
			return Send(p_device, EV_KEY, BUTTONS[first], 1) && Sync(p_device)
				&& usleep(50000) == 0 && Send(p_device, EV_KEY, BUTTONS[first], 0) && Sync(p_device);
		words >> second;
		if (command == "hat")
			return Send(p_device, EV_ABS, ABS_HAT0X, first) && Send(p_device, EV_ABS, ABS_HAT0Y, second) && Sync(p_device);
		if (command == "axis")
			return Send(p_device, EV_ABS, first == 0 ? ABS_X : ABS_Y, second) && Sync(p_device);
		std::cerr << "virtual_pad: not a command: " << p_line << std::endl;
		return false;
	}
}

int main()
{
	const int device = open("/dev/uinput", O_WRONLY | O_NONBLOCK);
	if (device < 0)
	{
		std::cout << "no /dev/uinput" << std::endl;
		return 77;
	}
	if (!Create(device))
	{
		std::cerr << "virtual_pad: the pad cannot be made" << std::endl;
		close(device);
		return 1;
	}
	std::cout << "ready" << std::endl;
	std::string line;
	int status = 0;
	while (std::getline(std::cin, line))
		if (!line.empty() && !Act(device, line))
			status = 1;
	ioctl(device, UI_DEV_DESTROY);
	close(device);
	return status;
}
