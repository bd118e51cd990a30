#pragma once
// The application object set up as the program's start sets it up: initialised, with its title,
// which captions every message box.

#include "platform/Application.h"

#include <memory>

inline std::unique_ptr<TApplication> StartApplication()
{
    auto application = std::make_unique<TApplication>();
    application->Initialize();
    application->Title = "ピポ吉";
    return application;
}
