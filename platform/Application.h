#pragma once
// The application object: title, the windows it owns, the message loop and the error box.

#include "platform/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication {
public:
    TApplication();  // uses an existing Qt application object if there is one (tests make their own)
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    std::string Title;

    // The first window created becomes the main window.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = NewForm<T>(nullptr);
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }
    void Run();  // shows the main window; returns when it has closed
    // Work that later windows will want, done once the main window has first been drawn: the
    // start does not wait for it, and the child is looking at the main window meanwhile. Each
    // piece runs in a turn of the message loop of its own, in the order given, so that input
    // is not held up by more than one piece: keep the pieces short.
    void AfterMainFormShown(std::function<void()> work);
    void Terminate();

    void ShowException(const std::exception& error);
    void MessageBox(const std::string& text, const std::string& caption);
    std::string ExeName() const;

    // Calls an event handler; an exception escaping it is shown in the error box and the
    // program goes on, so no exception ever unwinds through the window system's loop.
    void HandleEvent(const std::function<void()>& handler);

private:
    void Adopt(std::unique_ptr<TForm> form);

    struct NativeApplication;  // the window system's application object, when this one made it
    std::unique_ptr<NativeApplication> ownApp_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::vector<std::function<void()>> afterShown_;
};

extern TApplication* Application;

// The folder part of a path, with its trailing separator.
std::string ExtractFilePath(const std::string& path);
