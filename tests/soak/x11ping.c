/* x11ping WINDOW SECONDS: asks the program behind WINDOW whether it still answers, the
 * way a window manager does (_NET_WM_PING), and waits up to SECONDS for the answer.
 * Exit status 0 when it answered, 1 when it did not, 2 on a usage or display error.
 * The answer comes back to the root window, where this client listens for it. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: x11ping WINDOW SECONDS\n");
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "x11ping: cannot open the display\n");
    return 2;
  }
  const Window window = (Window)strtoul(argv[1], NULL, 0);
  const double seconds = atof(argv[2]);
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XSelectInput(display, root, SubstructureNotifyMask);

  /* A timestamp of our own, so an answer to the window manager's ping is not taken for ours. */
  const unsigned long stamp = (unsigned long)(Now() * 1000.0) & 0xFFFFFFFFul;
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)ping;
  event.xclient.data.l[1] = (long)stamp;
  event.xclient.data.l[2] = (long)window;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);

  const double deadline = Now() + seconds;
  const int fd = ConnectionNumber(display);
  while (Now() < deadline) {
    while (XPending(display)) {
      XEvent reply;
      XNextEvent(display, &reply);
      if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
          (Atom)reply.xclient.data.l[0] == ping && (unsigned long)reply.xclient.data.l[1] == stamp) {
        XCloseDisplay(display);
        return 0;
      }
    }
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(fd, &ready);
    struct timeval wait = {0, 100000};
    select(fd + 1, &ready, NULL, NULL, &wait);
  }
  XCloseDisplay(display);
  return 1;
}
