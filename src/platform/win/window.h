// Windows and their messages in one include, for the layers above: window
// classes and styles, creation and destruction, the window tree, state and
// text, the window longs, children by id, the default procedure, sending,
// posting and the message loop.
#pragma once

#include "win/core/message_numbers.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/dialog_items.h"
#include "win/window/send_message.h"
#include "win/window/unicode_windows.h"
#include "win/window/window_class.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"
