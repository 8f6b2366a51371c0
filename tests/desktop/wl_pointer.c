/* A pointer for the desktop tests on wlroots compositors (sway): a virtual pointer device
 * (zwlr_virtual_pointer_manager_v1) that moves to absolute places and presses buttons.
 *
 *     discora-wl-pointer WIDTHxHEIGHT STEP...
 *
 * The size is the output layout's, in which the places are given. The steps run in order:
 *     move X Y       the pointer to X,Y
 *     down N, up N   press or release button N (1 left, 2 middle, 3 right)
 *     click N        press and release button N
 *     pause MS       wait, with the event times moving on as well
 * Every step is flushed and waited for (a round trip), so the compositor has handled it when the
 * program ends. With the single step "-" the steps come from stdin instead, one line each, and
 * the program answers each line with "ok" (or "error") once it is handled, until stdin ends:
 * the device then stays for the whole session. A compositor gives its seat a pointer only while
 * a pointer device exists, and a program binds its pointer only when the seat has one, so a
 * device made afresh for each click would race with the program binding it.
 * Exit code 0 when everything was sent, 2 for bad arguments, 3 when the compositor offers no
 * virtual pointer. */

#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void global_added(void* data, struct wl_registry* registry, uint32_t name,
                         const char* interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, version < 2 ? version : 2);
    }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000u + t.tv_nsec / 1000000u);
}

static void sleep_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static int button_code(const char* text, uint32_t* code) {
    static const uint32_t codes[] = {BTN_LEFT, BTN_MIDDLE, BTN_RIGHT};
    const int n = atoi(text);
    if (n < 1 || n > 3) return 0;
    *code = codes[n - 1];
    return 1;
}

static int usage(void) {
    fprintf(stderr, "usage: discora-wl-pointer WIDTHxHEIGHT (move X Y | down N | up N | click N | "
                    "pause MS)... | -\n");
    return 2;
}

// Runs the steps in words[0..count); 0 when all were sent, 2 for a bad step, 3 when the
// compositor closed the connection.
static int run_steps(struct wl_display* display, struct zwlr_virtual_pointer_v1* pointer,
                     unsigned width, unsigned height, int count, char** words) {
    for (int i = 0; i < count; ++i) {
        const char* step = words[i];
        uint32_t code;
        if (strcmp(step, "move") == 0 && i + 2 < count) {
            const long x = atol(words[i + 1]), y = atol(words[i + 2]);
            i += 2;
            if (x < 0 || y < 0 || x >= (long)width || y >= (long)height) {
                fprintf(stderr, "discora-wl-pointer: %ld,%ld is off the %ux%u layout\n", x, y,
                        width, height);
                return 2;
            }
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y,
                                                    width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if ((strcmp(step, "down") == 0 || strcmp(step, "up") == 0 ||
                    strcmp(step, "click") == 0) &&
                   i + 1 < count && button_code(words[i + 1], &code)) {
            ++i;
            if (strcmp(step, "up") != 0) {
                zwlr_virtual_pointer_v1_button(pointer, now_ms(), code,
                                               WL_POINTER_BUTTON_STATE_PRESSED);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
            if (strcmp(step, "click") == 0) {
                wl_display_roundtrip(display);
                sleep_ms(30);
            }
            if (strcmp(step, "down") != 0) {
                zwlr_virtual_pointer_v1_button(pointer, now_ms(), code,
                                               WL_POINTER_BUTTON_STATE_RELEASED);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
        } else if (strcmp(step, "pause") == 0 && i + 1 < count) {
            wl_display_roundtrip(display);
            sleep_ms(atol(words[++i]));
        } else {
            usage();
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "discora-wl-pointer: the compositor closed the connection\n");
            return 3;
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    unsigned width = 0, height = 0;
    if (argc < 3 || sscanf(argv[1], "%ux%u", &width, &height) != 2 || width == 0 || height == 0)
        return usage();

    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "discora-wl-pointer: no Wayland display\n");
        return 3;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (manager == NULL) {
        fprintf(stderr, "discora-wl-pointer: the compositor offers no %s\n",
                zwlr_virtual_pointer_manager_v1_interface.name);
        wl_display_disconnect(display);
        return 3;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);

    int status;
    if (argc == 3 && strcmp(argv[2], "-") == 0) {
        status = 0;
        char line[1024];
        while (status != 3 && fgets(line, sizeof line, stdin) != NULL) {
            char* words[64];
            int count = 0;
            for (char* word = strtok(line, " \t\r\n"); word != NULL && count < 64;
                 word = strtok(NULL, " \t\r\n"))
                words[count++] = word;
            status = count ? run_steps(display, pointer, width, height, count, words) : 0;
            printf("%s\n", status == 0 ? "ok" : "error");
            fflush(stdout);
        }
    } else {
        status = run_steps(display, pointer, width, height, argc - 2, argv + 2);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(manager);
    if (seat != NULL) wl_seat_destroy(seat);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
