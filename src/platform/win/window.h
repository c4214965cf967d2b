// Windows and their messages in one include, for the layers above: window
// classes, creation and destruction, the window tree, state and text, the
// window longs, the default procedure, sending, posting and the message loop.
#pragma once

#include "win/core/message_numbers.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/window/send_message.h"
#include "win/window/window_functions.h"
