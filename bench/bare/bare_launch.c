/* The yardstick for the game's launch: a bare SDL2 program doing the essential work of
 * showing a level's first frame and nothing else. It opens a window with SDL's software
 * renderer, decodes the two level pictures, renders one text, opens the mixer, reads one row
 * of the preference store and presents one frame, then exits.
 *
 *   bare_launch LEFT RIGHT FONT.ttf STORE.sqlite [WIDTHxHEIGHT]
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>
#include <stdio.h>

static int fail(const char* what, const char* why) {
    fprintf(stderr, "bare_launch: %s: %s\n", what, why);
    return 1;
}

static SDL_Texture* picture(SDL_Renderer* r, const char* file) {
    SDL_Surface* s = IMG_Load(file);
    if (!s) return NULL;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

static int storedValue(const char* file) {
    sqlite3* db = NULL;
    sqlite3_stmt* st = NULL;
    int value = -1;
    if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, NULL) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs LIMIT 1", -1, &st, NULL) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

int main(int argc, char** argv) {
    if (argc < 5) return fail("usage", "bare_launch LEFT RIGHT FONT.ttf STORE.sqlite [WIDTHxHEIGHT]");
    int w = 1280, h = 720;
    if (argc > 5 && sscanf(argv[5], "%dx%d", &w, &h) != 2) return fail("size", argv[5]);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL_Init", SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!window) return fail("window", SDL_GetError());
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return fail("renderer", SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    TTF_Init();

    SDL_Texture* left = picture(r, argv[1]);
    SDL_Texture* right = picture(r, argv[2]);
    if (!left || !right) return fail("picture", IMG_GetError());
    TTF_Font* font = TTF_OpenFont(argv[3], h / 20);
    if (!font) return fail("font", TTF_GetError());
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* textSurface = TTF_RenderUTF8_Blended(font, "15/15", white);
    SDL_Texture* text = textSurface ? SDL_CreateTextureFromSurface(r, textSurface) : NULL;
    SDL_FreeSurface(textSurface);
    /* No sound device is no failure: the game runs silent then too. */
    const int mixer = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    const int stored = storedValue(argv[4]);

    SDL_SetRenderDrawColor(r, 20, 20, 30, 255);
    SDL_RenderClear(r);
    const SDL_Rect l = {w / 64, h / 10, w * 31 / 64, h * 3 / 4}, rr = {w / 2 + w / 128, h / 10, w * 31 / 64, h * 3 / 4};
    SDL_RenderCopy(r, left, NULL, &l);
    SDL_RenderCopy(r, right, NULL, &rr);
    if (text) {
        SDL_Rect at = {w / 2 - 40, h - h / 10, 0, 0};
        SDL_QueryTexture(text, NULL, NULL, &at.w, &at.h);
        SDL_RenderCopy(r, text, NULL, &at);
    }
    SDL_ShowWindow(window);
    SDL_RenderPresent(r);
    printf("bare_launch: presented (mixer %s, stored value %d)\n", mixer ? "open" : "unavailable", stored);

    if (mixer) Mix_CloseAudio();
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    SDL_DestroyTexture(left);
    SDL_DestroyTexture(right);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
