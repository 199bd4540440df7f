// Window events into the input tables, with Windows virtual-key codes made from SDL keys.
#include <SDL.h>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/input.h"
#include "platform/present_filter.h"
#include "platform/sdl_context.h"
#include "platform/strings.h"
#include "platform/x11_display_watch.h"

namespace {

// Letters follow the layout (the keycode), the digit row the physical key (the scancode), as
// Windows gives "1".."9" for those keys on every layout.
int KeyCodeOf(SDL_Keycode key, SDL_Scancode scan) {
  // SDL's letter keycodes are lower-case ASCII and Windows uses the capitals, so SDLK_c becomes
  // 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  // Tested before the keycode: on a French layout the first key of the row has keycode '&' but
  // still gives '1' here. SDL places 0 after 9 in its scancodes, so 0 needs its own line, here and
  // on the keypad.
  if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) return '1' + (scan - SDL_SCANCODE_1);
  if (scan == SDL_SCANCODE_0) return '0';
  // The offset starts from 1 because the range does: keypad 3 gives VK_NUMPAD0 + 1 + 2.
  if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (scan - SDL_SCANCODE_KP_1);
  if (scan == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
  // Without a keyboard map (no video yet, as in the driver) the keycode alone must do.
  if (key >= SDLK_1 && key <= SDLK_9) return '1' + (key - SDLK_1);
  if (key == SDLK_0) return '0';
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
  if (key == SDLK_KP_0) return VK_NUMPAD0;
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  // Left and right modifiers share one code, as do both Enter keys, so callers cannot tell the two
  // apart.
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_PAUSE:
      return VK_PAUSE;
    case SDLK_CAPSLOCK:
      return VK_CAPITAL;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    default:
      // Zero means the key has no code here; F13 and above end up here too.
      return 0;
  }
}

// SDL numbers the middle button 2 and the right one 3; the input tables have them the other way
// round. Extra buttons give 0.
int Button(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

// Goes through the same mapping as live key events, so a named key and a pressed one give the same
// code. Zero covers both a name SDL does not know and a key without a code.
int VirtualKeyFromName(const std::string& name) {
  SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return 0;
  return KeyCodeOf(key, SDL_GetScancodeFromKey(key));
}

void TGame::PumpEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  // A window destroyed from outside is closed as a player's close would close it.
  if (sdl::WindowLost() && !pendingClose_) ++pendingClose_;
  SDL_Event e;
  // Empties the whole queue on each call, so several events of one kind can be handled in one
  // pass.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // A count, not a flag: closing the last window makes SDL send a window close and a quit,
        // so one close can add two.
        ++pendingClose_;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) ++pendingClose_;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetSuspended(1);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetSuspended(0);
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) Mouse.Leave();
        // After these events the window's old contents may be gone or have another size, so an
        // active filter must not rely on what it presented before.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          if (PresentFilter* filter = ActivePresentFilter()) filter->Invalidate();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (PresentFilter* filter = ActivePresentFilter()) filter->Invalidate();
        break;
      case SDL_KEYDOWN:
        // SDL sends further key-down events while a key is held; the second argument marks those
        // repeats.
        Keys.Press(KeyCodeOf(e.key.keysym.sym, e.key.keysym.scancode), e.key.repeat != 0);
        break;
      case SDL_KEYUP:
        Keys.Release(KeyCodeOf(e.key.keysym.sym, e.key.keysym.scancode));
        break;
      case SDL_TEXTINPUT: {
        std::string_view text(e.text.text);
        // The text is UTF-8 and may hold several characters. NextCodePoint moves i itself, so the
        // loop has no step of its own: a two-byte letter makes one Type call.
        for (size_t i = 0; i < text.size();) Keys.Type(NextCodePoint(text, i));
        break;
      }
      case SDL_MOUSEMOTION:
        // SDL has already scaled the position to the renderer's logical coordinates, so only the
        // wide-screen offset is left to remove: with an offset of 100, x 150 becomes 50.
        Mouse.MoveTo(static_cast<float>(e.motion.x - WideScreenOffSetX), static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Moved before the press, so that the press counts at the event's own position even when
        // no motion event came first.
        Mouse.MoveTo(static_cast<float>(e.button.x - WideScreenOffSetX), static_cast<float>(e.button.y));
        Mouse.Press(Button(e.button.button));
        break;
      case SDL_MOUSEBUTTONUP:
        Mouse.Release(Button(e.button.button));
        break;
      default:
        break;
    }
  }
}

void TGame::ShowSystemPointer(int on) {
  // Does nothing until video is up, as in a run without a window.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void TGame::ToggleSystemPointer() {
  Mouse.useSystemPointer = Mouse.useSystemPointer ? 0 : 1;
  ShowSystemPointer(Mouse.useSystemPointer);
}

void TGame::SetWindowTitle(const std::string& text) {
  // Kept even when there is no window to show it.
  Title = text;
  if (SDL_Window* w = sdl::Window()) SDL_SetWindowTitle(w, text.c_str());
}

void StartTextInput(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool TGame::HasFocus() const {
  SDL_Window* w = sdl::Window();
  // Without a window, or with another back end, the game counts as focused; the flag is asked for
  // only when the game really draws to a window.
  return !w || Backend != BackendKind::Window || (SDL_GetWindowFlags(w) & SDL_WINDOW_INPUT_FOCUS) != 0;
}
