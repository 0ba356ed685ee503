// The busy mouse pointer over the whole program while a long read or write
// runs. The guards always give the pointer back, however the work ends
// (a failure, an exception), and they nest: the pointer is a stack.
#pragma once

#include <QGuiApplication>

namespace vortan::platform {

class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A dialog that asks or tells something in the middle of busy work shows the
// ordinary pointer while it is up; outside busy work this does nothing.
class OrdinaryPointer {
public:
    OrdinaryPointer() : pushed_(QGuiApplication::overrideCursor() != nullptr) {
        if (pushed_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~OrdinaryPointer() {
        if (pushed_) QGuiApplication::restoreOverrideCursor();
    }
    OrdinaryPointer(const OrdinaryPointer&) = delete;
    OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

private:
    bool pushed_;
};

}  // namespace vortan::platform
