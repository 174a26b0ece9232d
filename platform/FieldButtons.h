#pragma once

// The buttons Qt lays inside a text field, as its clear button, are controls of their own to the keyboard too: a stop
// of Tab just after their field, pressed by Space, Return or Enter as by a tap, which leaves the focus in the field.
// An icon that takes no tap, as one that only shows what the field is for, is none.
class FieldButtons {
public:
    // Watches the application's fields; done once.
    static void install();
};
