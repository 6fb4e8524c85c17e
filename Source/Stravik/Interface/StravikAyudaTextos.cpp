// The help topics: one per panel and menu, in the order the table is built.

#include "Interface/StravikAyuda.h"

#include "Core/CaseBlind.h"

namespace
{
    // Builds the whole table by value; TemasAyuda calls it once and keeps the result. Each row
    // fills FSTRVSeccionAyuda by position: key, title, then the entries, each a heading and a
    // text. Key and title are both strings, so swapping them would still compile, but the topic
    // could no longer be found by its key. The same holds for the order of the fields in the two
    // structs: changing it there changes the meaning of the rows here.
    std::vector<FSTRVSeccionAyuda> ConstruirTemas()
    {
        // A new topic needs only a new row: the index is filled from this table. Its key must
        // differ from the others by more than case, since the index ignores case and a lookup
        // gives a single topic. The order of the rows is the order TemasAyuda reports, and the
        // order of the entries is their order from top to bottom in the window. The window code
        // hands each heading and text to Traducir exactly as written here, so even a changed space
        // or symbol changes what is passed for translation.
        return {
        {"menu", "MAIN MENU  (ESC)",
         {
             {"RESOLUME · XML",
              "IMPORT (new venue) creates a venue from Resolume's XML (Advanced Output) and opens the 3D editor. UPDATE VENUE reads the XML of the open venue again and applies the Resolume corrections (mapping, size, rotation, names, new or removed slices) without losing positions, rotations, curves or groups: it shows a summary before applying. LIVE follows the preset Resolume has open and updates the venue every time you press Save and Close in the Advanced Output."},
             {"VENUE",
              "IMPORT VENUE opens a venue (.json or .strv) from any folder. Pick a venue in the list and press LOAD VENUE. Type a name and press SAVE VENUE to save it. To share a venue with its 3D models, press EXPORT VENUE: it makes a single .strv file; the other person opens it with IMPORT VENUE. OPEN VENUES FOLDER shows them in the file manager."},
             {"VIDEO INPUTS",
              "Each channel (CH 01 to CH 04) receives NDI or SPOUT: choose the source in its list and it changes instantly. In SCREEN – CHANNEL choose which channel each Resolume Screen shows."},
             {"FOLDING SECTIONS",
              "Click the title of VENUE, VIDEO INPUTS or SCREEN to fold or unfold that section; the menu remembers how you left it. OPEN 3D EDITOR is always visible."},
             {"PANELS AND SETTINGS",
              "The P tab, on the right edge of the menu (and of the 3D editor), slides out the PANELS AND ACTIONS bar: every panel and action with its key, and each button does the same as the key. In the 3D editor it shows the editor tools. GUIDES AND MANUALS opens the folder with the PDF guides. The gear tab, under the P, opens SETTINGS: GRAPHICS (quality and FPS) and LANGUAGE."},
         }},
        {"ajustes", "SETTINGS",
         {
             {"GRAPHICS",
              "LOW, MEDIUM and HIGH only change the lighting of the room: the video always looks the same. FPS 30 frees the graphics card for Resolume on the same PC; 60 is the smoothest. VSYNC ON avoids the image tearing in bands when the camera moves. Your choice is remembered. Next to GRAPHICS you see how many FPS it is running at and how long the graphics card takes per frame (green: it reaches the limit; yellow or red: it is running slow)."},
             {"LANGUAGE",
              "Switches the whole interface between Spanish and English instantly. It is remembered for the next time."},
         }},
        {"editor", "3D EDITOR  (SPACE)",
         {
             {"EDITOR CAMERA",
              "Hold the right mouse button and move the mouse to look around. While holding it: W A S D move, Q / E go up / down and Shift goes faster. The wheel changes the speed and the middle button pans."},
             {"SELECT",
              "Click a screen to select it (magenta border); Ctrl + click adds or removes screens. Click on empty space to deselect. It also works through walls and from behind the screen."},
             {"MOVE AND ROTATE",
              "W = move (three arrows), E = rotate (three rings). Drag an arrow or a ring; with SNAP: ON it jumps by STEP. Shift + ring rotates by 45°. Every finished drag can be undone."},
             {"LEFT PANEL",
              "ROOM SIZE (width, length, height), INSPECTOR (exact position and rotation, MEASURE FROM), TRANSFORM, MAGNET (joins two slices: the first one is the ANCHOR), PITCH and HINTS."},
             {"RIGHT PANEL",
              "SLICES / GROUPS / ATTACHMENTS: select by screen or by group, create groups, turn slices on or off and FOCUS on one."},
             {"TOP BAR",
              "UNDO / REDO (50 steps), GRID, SNAP and STEP, REVERT (back to the last saved venue), RESET, XML (import, update venue, live), GHOST / INVISIBLE for disabled slices, FIT VIEW, HIDE PANELS (Tab) and CLOSE EDITOR (Space or ESC)."},
             {"SCENERY",
              "SCENERY imports 3D models (.glb / .gltf) as the full venue or as objects. Its own i explains it."},
         }},
        {"camaras", "CAMERAS  (C)",
         {
             {"CAMERAS",
              "T (or 0) is the technician; 1 FOH, 2 X-RAY, 3 LEFT, 4 RIGHT, 5 STAGE, 6 ORBIT, 7 TRAVEL. Press the same number again to change its view. They place themselves according to the room and the screens."},
             {"VIEW · FOV · PATHS",
              "VIEW / SPEED changes the view of the current camera and FOV its lens (AUTO = automatic). X-RAY, ORBIT and TRAVEL have their own distance, height and path; AUTO calculates them again."},
             {"X-RAY",
              "X-RAY in the SCREEN row shows the venue as in the 3D editor (translucent room, grid, ghost screens) with any camera."},
             {"AUTO SWITCH",
              "Builds a program that switches cameras by itself: + ADD CURRENT VIEW, seconds with − / +, order with ▲ / ▼. START runs it; STOP or any camera key stops it."},
             {"PRESETS",
              "Save the cameras with a name (SAVE) and load them with any venue."},
         }},
        {"recout", "REC OUTPUT  (O)",
         {
             {"OUTPUTS",
              "Up to 4 video outputs (STRV OUT 1 to 4) for OBS, Resolume or vMix: PGM (the screen), TECH or any camera, by SPOUT (same PC) or NDI (another PC). 1080 / 720, 30 / 60 FPS, HIGH (same as the screen) or LIGHT (much lighter)."},
             {"OBS",
              "The OBS REMOTE CONTROL box installs and opens OBS in its own profile, sets up the STRV scenes and records each output to its own file with REC. INFO explains it step by step."},
             {"PERFORMANCE",
              "PGM costs almost nothing; each camera in HIGH renders the whole venue again. If the FPS drop, use LIGHT, fewer outputs, 720 or FPS 30."},
         }},
        {"luz", "SCENERY LIGHT  (L)",
         {
             {"LIGHTING",
              "AMBIENT: general light of the 3D models (RESET = 0.030). MODEL LIGHTS: brightness of the model's own lights and glowing materials, with LIGHTS COLOR (R G B)."},
             {"DAY / NIGHT",
              "EVENT START and EVENT END (−30 / +30 minutes) and NOW move the sun and the moon. SUN / MOON sets their light (RESET = 2.00). PLAY 10 s plays the whole event in 10 seconds and TO START goes back to the start."},
             {"SAVED WITH THE VENUE",
              "Everything in this panel is saved with the venue. It needs a 3D model loaded in SCENERY (3D editor)."},
         }},
        {"escenografia", "SCENERY",
         {
             {"IMPORT",
              "IMPORT 3D MODEL brings in a .glb or .gltf (exported from SketchUp, Blender...). It is copied to the LIBRARY, to use it in other venues with one click, and it is saved with this venue."},
             {"FULL VENUE · OBJECT",
              "FULL VENUE: the model is the venue and our screens go inside it (HIDE OUR VENUE hides our room in the normal view). OBJECT: walls, stairs or furniture to place around. X / Y / Z in meters, ROTATION, SCALE, CENTER, DUPLICATE and DELETE."},
             {"TEXTURES",
              "TEXTURES (MAX SIZE) limits the size of the textures: ORIGINAL, 4K, 2K or 1K. If everything gets slow or the model is heavy, use 2K or 1K."},
             {"IDEAL FILE",
              "Real scale in meters, textures of 2K or less, simple (PBR) materials and no hidden geometry. Lines and edges exported by SketchUp are left out by themselves."},
             {"LIGHTING",
              "The light and the day / night are adjusted in SCENERY LIGHT (L key)."},
         }},
        };
    }

    // Maps each key to its topic, ignoring case, so "Camaras" and "camaras" lead to the same row.
    // The values point into the vector kept by TemasAyuda and own nothing. They stay valid because
    // that vector is handed out only as const and is not changed after it is built; adding topics
    // to it at run time could move its elements and leave these pointers dangling.
    const TCaseBlindHashMap<const FSTRVSeccionAyuda*>& IndiceTemas()
    {
        // The lambda runs once, on the first call, and the finished map is then kept for the rest
        // of the run. It calls TemasAyuda, so the table is complete before the map is, and at exit
        // the map is destroyed first, before the topics it points to.
        static const TCaseBlindHashMap<const FSTRVSeccionAyuda*> Indice = [] {
            TCaseBlindHashMap<const FSTRVSeccionAyuda*> Mapa;
            // The loop variable must stay a reference: with a copy, &Tema would be the address of
            // a local that ends with each turn of the loop.
            for (const FSTRVSeccionAyuda& Tema : TemasAyuda()) Mapa.emplace(Tema.Clave, &Tema);
            return Mapa;
        }();
        return Indice;
    }
}

const std::vector<FSTRVSeccionAyuda>& TemasAyuda()
{
    // Built on the first call and not during static initialisation, so code that runs early can
    // ask for the topics without depending on the order in which source files are initialised.
    // Callers get a reference to this one vector, and it and pointers to its rows can be kept
    // until the program ends.
    static const std::vector<FSTRVSeccionAyuda> Temas = ConstruirTemas();
    return Temas;
}

const FSTRVSeccionAyuda* BuscarAyuda(std::string_view Clave)
{
    const auto& Indice = IndiceTemas();
    // The whole key has to match apart from case: "CAMARAS" finds the cameras topic, while "cam"
    // finds nothing. An empty key finds nothing either, as no row has one.
    const auto Encontrado = Indice.find(Clave);
    // An unknown key is an ordinary result, given as null, which MostrarVentanaAyuda tests before
    // it builds a window. The pointer belongs to the table, so the caller must not delete it.
    return Encontrado == Indice.end() ? nullptr : Encontrado->second;
}
