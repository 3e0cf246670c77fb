// The Windows engine: every surprise made for a Windows PC is a copy of this
// program with its data appended. Started without arguments, it reads its
// own file, shows the packet in a borderless window whose pixels of the
// transparency colour are see-through, and opens it on a click, Enter or
// Space (after the password, when there is one).

#define _CRT_RAND_S
#include <stdlib.h>

#include "winengine/PicturePlacement.h"
#include "winengine/RecipientTexts.h"
#include "winengine/SurpriseData.h"

#include <windows.h>

#include <mmsystem.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The user's interface language picks the recipient's texts.
const surprise::RecipientTexts& Texts() {
    // Initialised once, on the first call. Languages not listed pass an empty tag, leaving the
    // choice to RecipientTextsFor.
    static const surprise::RecipientTexts& texts = [] {
        const LANGID language = GetUserDefaultUILanguage();
        std::string tag;
        // Only the primary language counts, so every regional variant of French gets "fr".
        switch (PRIMARYLANGID(language)) {
        case LANG_GERMAN:
            tag = "de";
            break;
        case LANG_FRENCH:
            tag = "fr";
            break;
        case LANG_SPANISH:
            tag = "es";
            break;
        case LANG_PORTUGUESE:
            tag = "pt";
            break;
        default:
            break;
        }
        return surprise::RecipientTextsFor({tag});
    }();
    return texts;
}

// Converts the chosen UTF-8 text to UTF-16 in two passes: the first gets the length including the
// terminator, the second fills the buffer, and the terminator is then dropped. A failed conversion
// yields an empty string instead of throwing.
std::wstring Said(const char* surprise::RecipientTexts::*which) {
    const char* text = Texts().*which;
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(std::size_t(length > 0 ? length : 1), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

// The class name Create registers, and the ids of the prompt's password field and its
// wrong-password label.
const wchar_t kWindowClass[] = L"ZorvaneSurprise";
constexpr int kPasswordField = 100;
constexpr int kWrongLabel = 101;

using surprise::Bytes;

// ---- Files -----------------------------------------------------------------

class FileHandle {
public:
    // Owns the handle. INVALID_HANDLE_VALUE, which CreateFileW returns on failure, is never
    // closed.
    explicit FileHandle(HANDLE handle) : Handle(handle) {}
    ~FileHandle() {
        if (Handle != INVALID_HANDLE_VALUE)
            CloseHandle(Handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return Handle; }
    bool Valid() const { return Handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE Handle;
};

// Everything failing here becomes surprise::Damaged, which Run and wWinMain report through
// ReportDamaged.
[[noreturn]] void Fail(const char* why) {
    throw surprise::Damaged(why);
}

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // GetModuleFileNameW returns the buffer size when the path was cut short, so the buffer
        // doubles from MAX_PATH until the result fits. Example: a 300-character path is cut at 260
        // and fits at 520.
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0)
            Fail("The engine cannot find its own file.");
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Reads exactly length bytes at offset, in pieces of at most 1 MiB because ReadFile takes a DWORD
// count. A read that returns no bytes means the file ended early, and it fails instead of looping
// forever.
Bytes ReadAt(HANDLE file, std::uint64_t offset, std::uint64_t length) {
    LARGE_INTEGER position;
    position.QuadPart = LONGLONG(offset);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        Fail("The engine cannot read its own file.");
    Bytes bytes(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + done, want, &got, nullptr) || got == 0)
            Fail("The engine cannot read its own file.");
        done += got;
    }
    return bytes;
}

// The tail first, and only what the checked record says after it.
surprise::Contents LoadSurprise(const std::wstring& path) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        Fail("The engine cannot open its own file.");
    LARGE_INTEGER size;
    // A file shorter than the tail cannot hold one, and the check keeps fileSize - kTailSize below
    // from wrapping.
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < LONGLONG(surprise::kTailSize))
        Fail("The file is too short to be a surprise.");
    const auto fileSize = std::uint64_t(size.QuadPart);
    const Bytes tail = ReadAt(file.Get(), fileSize - surprise::kTailSize, surprise::kTailSize);
    const surprise::Record record = surprise::ParseTail(tail.data(), tail.size(), fileSize);
    // Only after ParseTail has accepted the tail are its EngineSize and ArchiveSize used to read
    // the archive.
    Bytes archive = ReadAt(file.Get(), record.EngineSize, record.ArchiveSize);
    surprise::Unshift(archive);
    return surprise::Extract(record, archive);
}

// A folder of this run under the user's temporary folder, with a name
// nobody can guess; everything written into it goes with it.
class PrivateFolder {
public:
    PrivateFolder() {
        wchar_t temp[MAX_PATH + 1];
        // GetTempPathW returns the size it needs when the buffer is too small, hence the test
        // against MAX_PATH. On any failure Folder stays empty, Write returns empty paths, and the
        // run goes on silent.
        const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
        if (n == 0 || n > MAX_PATH)
            return;
        // Up to 16 random 64-bit names are tried; CreateDirectoryW fails on an existing name, so
        // only a folder this run created is kept.
        for (int attempt = 0; attempt < 16 && Folder.empty(); ++attempt) {
            unsigned int a = 0;
            unsigned int b = 0;
            if (rand_s(&a) != 0 || rand_s(&b) != 0)
                return;
            wchar_t name[40];
            wsprintfW(name, L"Surprise-%08x%08x", a, b);
            const std::wstring candidate = std::wstring(temp) + name;
            // A name that exists already belongs to somebody else.
            if (CreateDirectoryW(candidate.c_str(), nullptr))
                Folder = candidate;
        }
    }
    ~PrivateFolder() { Remove(); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The full path written, or empty (the sound then stays silent).
    std::wstring Write(const std::string& fileName, const Bytes& bytes) {
        if (Folder.empty() || fileName.empty())
            return {};
        const std::wstring path = Folder + L"\\" + std::wstring(fileName.begin(), fileName.end());
        // CREATE_NEW refuses an existing file, and share mode 0 keeps other openers out while it
        // is written.
        FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid())
            return {};
        // Recorded before writing, so that a partly written file is still deleted by Remove.
        Files.push_back(path);
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
            written != bytes.size())
            return {};
        return path;
    }

    // Clears both lists, so a second call, such as the destructor's after Run's explicit one, does
    // nothing.
    void Remove() {
        for (const std::wstring& file : Files)
            DeleteFileW(file.c_str());
        Files.clear();
        if (!Folder.empty())
            RemoveDirectoryW(Folder.c_str());
        Folder.clear();
    }

private:
    std::wstring Folder;
    std::vector<std::wstring> Files;
};

// ---- Sound -----------------------------------------------------------------

// One sound at a time through the media control interface; every failure
// leaves it silent.
class Sound {
public:
    ~Sound() { Close(); }

    bool Play(const std::wstring& path, HWND notify) {
        // There is one alias, so any earlier sound is closed first. The notify window receives
        // MM_MCINOTIFY when playback ends. On an empty path or any MCI error it returns false with
        // nothing left open.
        Close();
        if (path.empty())
            return false;
        const std::wstring command =
            L"open \"" + path + L"\" type " + DeviceType(path) + L" alias surprisesound";
        if (mciSendStringW(command.c_str(), nullptr, 0, nullptr) != 0)
            return false;
        Open = true;
        if (mciSendStringW(L"play surprisesound notify", nullptr, 0, notify) != 0) {
            Close();
            return false;
        }
        return true;
    }
    void Close() {
        if (Open)
            mciSendStringW(L"close surprisesound", nullptr, 0, nullptr);
        Open = false;
    }

private:
    static std::wstring DeviceType(const std::wstring& path) {
        // The comparisons are case-sensitive, so ".WAV" falls through to mpegvideo.
        const std::wstring extension = path.substr(path.rfind(L'.'));
        if (extension == L".wav")
            return L"waveaudio";
        if (extension == L".mid" || extension == L".midi" || extension == L".rmi")
            return L"sequencer";
        return L"mpegvideo"; // .mp3 and .au
    }
    bool Open = false;
};

// ---- The password prompt -----------------------------------------------------

// A dialog template in memory: the prompt needs no resource file.
class DialogTemplate {
public:
    DialogTemplate(DWORD style, short cx, short cy, const wchar_t* title, WORD items) {
        // Header words in order: style, extended style, item count, x, y, cx, cy, menu, class and
        // title, then the point size and face that DS_SETFONT requires. items must equal the
        // number of Item calls that follow.
        Dword(style);
        Dword(0);
        Words.push_back(items);
        for (const short v : {short(0), short(0), cx, cy})
            Words.push_back(WORD(v));
        Words.push_back(0); // no menu
        Words.push_back(0); // the standard class
        Text(title);
        Words.push_back(8);
        Text(L"MS Shell Dlg");
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD kind,
              const wchar_t* text) {
        // Words are 2 bytes, so an odd count means the next item would start off a 4-byte
        // boundary.
        if (Words.size() % 2)
            Words.push_back(0); // items start on a DWORD
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (const short v : {x, y, cx, cy})
            Words.push_back(WORD(v));
        Words.push_back(id);
        // 0xFFFF says the next word is the atom of a predefined class, not a class name.
        Words.push_back(0xFFFF);
        Words.push_back(kind);
        Text(text);
        Words.push_back(0); // no creation data
    }
    // Valid only until another Item is added, since adding may move the vector's storage.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(Words.data()); }

private:
    void Dword(DWORD value) {
        Words.push_back(LOWORD(value));
        Words.push_back(HIWORD(value));
    }
    void Text(const wchar_t* text) {
        while (*text)
            Words.push_back(WORD(*text++));
        Words.push_back(0);
    }
    std::vector<WORD> Words;
};

// Atoms of the predefined button, edit and static classes.
constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;

std::u16string FieldText(HWND field) {
    const int length = GetWindowTextLengthW(field);
    // The buffer has room for the terminator GetWindowTextW writes. Each wchar_t then becomes one
    // UTF-16 unit, since both are 16-bit on Windows.
    std::wstring text(std::size_t(length) + 1, L'\0');
    GetWindowTextW(field, text.data(), length + 1);
    text.resize(std::size_t(length));
    return std::u16string(text.begin(), text.end());
}

INT_PTR CALLBACK PasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // lParam carries the Record pointer from AskPassword; it is kept in DWLP_USER for
        // WM_COMMAND.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetFocus(GetDlgItem(dialog, kPasswordField));
        // FALSE because focus was set here; TRUE would let the dialog move it to its first tab
        // stop.
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            const auto* record =
                reinterpret_cast<const surprise::Record*>(GetWindowLongPtrW(dialog, DWLP_USER));
            HWND field = GetDlgItem(dialog, kPasswordField);
            if (surprise::IsOpenPassword(*record, surprise::FromUtf16(FieldText(field)))) {
                EndDialog(dialog, IDOK);
            } else {
                // Said in the prompt, which stays for another try.
                SetDlgItemTextW(dialog, kWrongLabel,
                                Said(&surprise::RecipientTexts::WrongPassword).c_str());
                SetWindowTextW(field, L"");
                SetFocus(field);
            }
            return TRUE;
        }
        // IDCANCEL also arrives for Escape and for the caption's close box.
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

bool AskPassword(HWND owner, const surprise::Record& record) {
    // Sizes and positions are in dialog units. The five items are the prompt, the password field,
    // the wrong-password label (empty until a miss), OK and Cancel. The dialog is modal, its owner
    // is disabled until it returns, and the result is true only after a matching password.
    DialogTemplate prompt(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION |
                              WS_SYSMENU,
                          200, 72, Said(&surprise::RecipientTexts::Title).c_str(), 5);
    prompt.Item(SS_LEFT, 7, 7, 186, 10, 0xFFFF, kStatic,
                Said(&surprise::RecipientTexts::Locked).c_str());
    prompt.Item(ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 186, 13,
                kPasswordField, kEdit, L"");
    prompt.Item(SS_LEFT, 7, 37, 186, 10, kWrongLabel, kStatic, L"");
    prompt.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 52, 50, 14, IDOK, kButton,
                Said(&surprise::RecipientTexts::Ok).c_str());
    prompt.Item(BS_PUSHBUTTON | WS_TABSTOP, 143, 52, 50, 14, IDCANCEL, kButton,
                Said(&surprise::RecipientTexts::Cancel).c_str());
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), prompt.Get(), owner, PasswordProc,
                                   reinterpret_cast<LPARAM>(&record)) == IDOK;
}

// ---- The surprise window ---------------------------------------------------

struct Picture {
    // Points into SurpriseWindow::Contents, so it stays valid for as long as that object holds its
    // contents.
    const Bytes* Bmp = nullptr;
    surprise::BmpLayout Layout;
    bool Transparent = false;
    // Its bytes are in blue, green, red order, as Show reads them.
    surprise::Bgr Key{};
};

class SurpriseWindow {
public:
    // Packet moves to Revealed on opening; either stage moves to Ended. Only Finish, from
    // Revealed, sets Finished and the address.
    enum class Stage { Packet, Revealed, Ended };

    SurpriseWindow(surprise::Contents contents, PrivateFolder& folder)
        : Contents(std::move(contents)), Folder(folder) {
        // Contents is initialised from the argument before this body runs, so the Picture pointers
        // below refer to the member, not to the moved-from argument.
        const surprise::Record& r = Contents.TheRecord;
        PacketPicture = {&Contents.PacketPicture, surprise::CheckBmp(Contents.PacketPicture),
                         r.PacketTransparent, r.PacketTransparentColour};
        SurprisePicture = {&Contents.SurprisePicture, surprise::CheckBmp(Contents.SurprisePicture),
                           r.SurpriseTransparent, r.SurpriseTransparentColour};
        // Each sound under a name of the player's own; an entry's name is
        // never a path.
        int number = 0;
        // A sound named for several roles gives each the same path. A role with no matching sound,
        // or whose file failed to write, keeps an empty path and stays silent.
        for (const auto& [name, bytes] : Contents.Sounds) {
            const std::wstring path = folder.Write(surprise::SoundFileName(name, ++number), bytes);
            if (name == r.PacketSoundFile)
                PacketSound = path;
            if (name == r.OpenEffectSoundFile)
                OpenEffectSound = path;
            if (name == r.SurpriseSoundFile)
                SurpriseSound = path;
        }
        // The bytes now on disk are dropped from memory.
        Contents.Sounds.clear();
    }

    bool Create(HINSTANCE instance) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &SurpriseWindow::Proc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_HAND);
        windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        windowClass.lpszClassName = kWindowClass;
        if (!RegisterClassExW(&windowClass))
            return false;
        // this goes in as creation data for Proc. Show replaces the 1x1 size, and WS_EX_LAYERED is
        // what lets SetLayeredWindowAttributes apply.
        Window = CreateWindowExW(WS_EX_LAYERED | WS_EX_APPWINDOW, kWindowClass,
                                 Said(&surprise::RecipientTexts::Title).c_str(), WS_POPUP, 0, 0, 1,
                                 1, nullptr, nullptr, instance, this);
        return Window != nullptr;
    }

    void Present() {
        // Show sets the size, position and key before the window first appears.
        Show(PacketPicture);
        ShowWindow(Window, SW_SHOW);
        SetForegroundWindow(Window);
        SetFocus(Window);
        Player.Play(PacketSound, Window);
    }

    // After the window has gone: the address, when it passes the rule.
    std::string AddressToOpen() const { return Finished ? Address : std::string(); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // GWLP_USERDATA holds the SurpriseWindow from WM_NCCREATE on; any message before that
        // finds no object and goes to DefWindowProcW.
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<SurpriseWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self)
            return self->Handle(window, message, wParam, lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // With no scaled copy, the BMP is drawn straight from its own header and pixels at the
            // layout's offsets; otherwise the 32-bit scaled pixels are drawn.
            if (Scaled.Argb.empty()) {
                const Picture& shown = Current();
                const Bytes& bmp = *shown.Bmp;
                const auto* info =
                    reinterpret_cast<const BITMAPINFO*>(bmp.data() + shown.Layout.InfoAt);
                StretchDIBits(dc, 0, 0, shown.Layout.Width, shown.Layout.Height, 0, 0,
                              shown.Layout.Width, shown.Layout.Height,
                              bmp.data() + shown.Layout.PixelsAt, info, DIB_RGB_COLORS, SRCCOPY);
            } else {
                BITMAPINFO info{};
                info.bmiHeader.biSize = sizeof info.bmiHeader;
                info.bmiHeader.biWidth = Scaled.Width;
                info.bmiHeader.biHeight = -Scaled.Height; // top row first
                info.bmiHeader.biPlanes = 1;
                info.bmiHeader.biBitCount = 32;
                info.bmiHeader.biCompression = BI_RGB;
                StretchDIBits(dc, 0, 0, Scaled.Width, Scaled.Height, 0, 0, Scaled.Width,
                              Scaled.Height, Scaled.Argb.data(), &info, DIB_RGB_COLORS, SRCCOPY);
            }
            EndPaint(window, &paint);
            return 0;
        }
        // A click opens the packet, or finishes once revealed; after Ended it does nothing.
        case WM_LBUTTONDOWN:
            if (StageNow == Stage::Packet)
                OpenPacket();
            else if (StageNow == Stage::Revealed)
                Finish();
            return 0;
        case WM_KEYDOWN:
            if ((wParam == VK_RETURN || wParam == VK_SPACE) && StageNow == Stage::Packet) {
                OpenPacket();
            } else if (wParam == VK_ESCAPE) {
                // Escape finishes a revealed surprise as a click does. On the packet it ends the
                // run without opening any address, unless the prompt is up.
                if (StageNow == Stage::Revealed) {
                    Finish();
                } else if (StageNow == Stage::Packet && !Prompting) {
                    // Ends without revealing anything.
                    StageNow = Stage::Ended;
                    DestroyWindow(Window);
                }
            }
            return 0;
        case MM_MCINOTIFY:
            // The surprise sound follows the open effect, however it ended.
            if (EffectPlaying && StageNow == Stage::Revealed &&
                (wParam == MCI_NOTIFY_SUCCESSFUL || wParam == MCI_NOTIFY_FAILURE)) {
                EffectPlaying = false;
                Player.Play(SurpriseSound, Window);
            }
            return 0;
        case WM_ENDSESSION:
            // Windows ends the process after this: nothing may stay behind.
            if (wParam) {
                Player.Close();
                Folder.Remove();
            }
            return 0;
        // Ends without Finished, so no address is opened.
        case WM_CLOSE:
            StageNow = Stage::Ended;
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            Player.Close();
            // Ends the message loop in Run.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    // Device pixels per logical pixel: the process is DPI-aware, so Windows
    // measures in device pixels and leaves the scaling to us.
    static double ScreenScale() {
        // Example: 144 dpi gives 1.5. A failed query falls back to 96, which gives 1.0.
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return dpi > 0 ? dpi / 96.0 : 1.0;
    }

    const Picture& Current() const {
        return StageNow == Stage::Packet ? PacketPicture : SurprisePicture;
    }

    void Show(const Picture& picture) {
        // The colour key is used only when the picture asks for one and KeyApplies accepts it;
        // otherwise the window is made fully opaque with alpha 255.
        const bool keyed =
            picture.Transparent && surprise::KeyApplies(*picture.Bmp, picture.Layout, picture.Key);
        // COLORREF wants red in the low byte, so Key is read in reverse.
        const COLORREF key = RGB(picture.Key[2], picture.Key[1], picture.Key[0]);
        SetLayeredWindowAttributes(Window, keyed ? key : 0, 255, keyed ? LWA_COLORKEY : LWA_ALPHA);
        // Filled with the full screen first, so that it still stands if the work-area query fails.
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        const surprise::Placement placement = surprise::PlacePicture(
            {area.left, area.top, area.right - area.left, area.bottom - area.top}, ScreenScale(),
            picture.Layout.Width, picture.Layout.Height);
        const surprise::Area& at = placement.Shown;
        // Cleared so that WM_PAINT draws the BMP directly when no scaling is needed.
        Scaled = {};
        if (at.Width != picture.Layout.Width || at.Height != picture.Layout.Height) {
            // Keyed before it is smoothed, so the key colour leaves no halo;
            // the window then keys out what is less than half covered.
            Scaled = surprise::ScalePixels(
                surprise::KeyedPixels(*picture.Bmp, picture.Layout, keyed, picture.Key), at.Width,
                at.Height, placement.Smooth);
            // The key is packed as 0xRRGGBB in the low 24 bits.
            surprise::FlattenToKey(Scaled, std::uint32_t(picture.Key[2]) << 16 |
                                               std::uint32_t(picture.Key[1]) << 8 | picture.Key[0]);
        }
        SetWindowPos(Window, nullptr, at.X, at.Y, at.Width, at.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // FALSE: the background is not erased before the repaint.
        InvalidateRect(Window, nullptr, FALSE);
    }

    void OpenPacket() {
        // The Prompting guard stops a second prompt while the modal one is open.
        if (StageNow != Stage::Packet || Prompting)
            return;
        if (!Contents.TheRecord.OpenPassword.empty()) {
            Prompting = true;
            const bool opened = AskPassword(Window, Contents.TheRecord);
            Prompting = false;
            // The stage is checked again because the window may have been closed while the dialog
            // ran its own message loop.
            if (!opened || StageNow != Stage::Packet)
                return;
        }
        StageNow = Stage::Revealed;
        // The packet sound stops and the open effect plays. The surprise sound then waits for
        // MM_MCINOTIFY, or starts at once when the effect cannot play.
        Player.Close();
        Show(SurprisePicture);
        EffectPlaying = Player.Play(OpenEffectSound, Window);
        if (!EffectPlaying)
            Player.Play(SurpriseSound, Window);
    }

    void Finish() {
        if (StageNow != Stage::Revealed)
            return;
        StageNow = Stage::Ended;
        Finished = true;
        // GoToAddress decides; an empty result opens nothing.
        Address = surprise::GoToAddress(Contents.TheRecord);
        Player.Close();
        DestroyWindow(Window);
    }

    surprise::Contents Contents;
    PrivateFolder& Folder;
    Picture PacketPicture;
    Picture SurprisePicture;
    surprise::Pixels Scaled; // the picture as shown, when not at its own size
    std::wstring PacketSound;
    std::wstring OpenEffectSound;
    std::wstring SurpriseSound;
    Sound Player;
    HWND Window = nullptr;
    Stage StageNow = Stage::Packet;
    bool Prompting = false;
    bool EffectPlaying = false;
    bool Finished = false;
    std::string Address;
};

// ---- The run -----------------------------------------------------------------

int ReportDamaged(const char* why) {
    wchar_t mode[16] = {};
    // GetEnvironmentVariableW returns the size it needs when the value does not fit in 16, hence
    // the test n < 16. Both paths return 1, which becomes the exit code.
    const DWORD n = GetEnvironmentVariableW(L"ZORVANE_ENGINE_MESSAGES", mode, 16);
    if (n > 0 && n < 16 && std::wstring(mode) == L"stderr") {
        // For tests: the message and the reason on standard error, no box.
        HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        // The UTF-8 bytes go out unconverted.
        const std::string text = std::string(Texts().Damaged) + "\n" + std::string(why) + "\n";
        DWORD written = 0;
        if (error && error != INVALID_HANDLE_VALUE)
            WriteFile(error, text.data(), DWORD(text.size()), &written, nullptr);
        return 1;
    }
    MessageBoxW(nullptr, Said(&surprise::RecipientTexts::Damaged).c_str(),
                Said(&surprise::RecipientTexts::Title).c_str(), MB_OK | MB_ICONERROR);
    return 1;
}

int Run(HINSTANCE instance) {
    std::unique_ptr<surprise::Contents> contents;
    try {
        // Held by pointer so that only loading sits inside this try, including out-of-memory while
        // reading the pictures.
        contents = std::make_unique<surprise::Contents>(LoadSurprise(OwnPath()));
    } catch (const std::exception& e) {
        // Out of memory on a picture is no less a surprise that cannot open.
        return ReportDamaged(e.what());
    }
    // Declared before the window, so the window, which refers to it, is destroyed first.
    PrivateFolder folder;
    SurpriseWindow window(std::move(*contents), folder);
    // Frees the moved-from shell.
    contents.reset();
    if (!window.Create(instance))
        return 1;
    window.Present();
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The temporary files are removed before the address opens.
    folder.Remove();
    const std::string address = window.AddressToOpen();
    if (!address.empty()) {
        const std::wstring wide(address.begin(), address.end());
        ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
    return 0;
}

} // namespace

// Exit code 0 after a normal run, 1 when the surprise could not be loaded or its window could not
// be made.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Windows would stretch the whole window, blurred; the engine scales the
    // picture itself, keyed first.
    SetProcessDPIAware();
    // COM is set up as a single-threaded apartment for the whole run, and torn down only if this
    // call succeeded.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int code = 1;
    try {
        code = Run(instance);
    } catch (const std::exception& e) {
        // Exceptions from the window stage are reported the same way as load failures.
        code = ReportDamaged(e.what());
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return code;
}
