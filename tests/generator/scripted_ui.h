// Answers the file commands' questions and dialogs from scripted lists and
// records what was asked, told and started. An unexpected question fails
// the test and is answered with Cancel.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/file_commands.h"

namespace vortan::test {

// Most overrides first record their request and then pop the front of their own queue. The test
// fills each queue before the action that asks, and entries are used strictly in the order they
// were pushed. Every unexpected request fails the test but still returns a value, so the code
// under test carries on.
class ScriptedUi : public FileCommandUi {
public:
    // Consumed one per ask call. The test gets an answer only while this queue is non-empty.
    std::deque<Answer> answers;
    std::deque<std::optional<FileChoice>> open_choices;
    std::deque<std::optional<FileChoice>> save_choices;
    std::deque<std::optional<std::string>> inputs;
    // Only enter_password pops this queue. An empty queue yields an empty string, not a nullopt.
    std::deque<std::string> passwords;  // the password command's entries
    // Popped by password(), the question asked while a file is being opened. A nullopt entry is
    // handed back as given.
    std::deque<std::optional<std::string>> open_passwords;
    // Returned by every start_program call, whatever program or arguments were asked for.
    bool start_succeeds = true;

    // asked and asked_buttons grow together, one entry per ask call, so the same index pairs a
    // question with its buttons. This holds even when no answer was scripted.
    std::vector<Notice> asked;
    std::vector<Buttons> asked_buttons;
    std::vector<Notice> told;
    std::vector<FileDialogRequest> open_requests;
    std::vector<FileDialogRequest> save_requests;
    std::vector<std::string> password_prompts;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;

    Answer ask(const Notice& question, Buttons buttons) override {
        asked.push_back(question);
        asked_buttons.push_back(buttons);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question.text;
            return Answer::kCancel;
        }
        return take(answers);
    }
    void tell(const Notice& message) override { told.push_back(message); }
    std::optional<FileChoice> choose_open_file(const FileDialogRequest& request) override {
        open_requests.push_back(request);
        if (open_choices.empty()) {
            ADD_FAILURE() << "unexpected open dialog: " << request.title;
            return std::nullopt;
        }
        return take(open_choices);
    }
    std::optional<FileChoice> choose_save_file(const FileDialogRequest& request) override {
        save_requests.push_back(request);
        if (save_choices.empty()) {
            ADD_FAILURE() << "unexpected save dialog: " << request.title;
            return std::nullopt;
        }
        return take(save_choices);
    }
    // Unlike the other dialogs this records nothing, and it ignores its second and third
    // arguments.
    std::optional<std::string> input_text(const std::string& prompt, const std::string&,
                                          const std::string&) override {
        if (inputs.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt;
            return std::nullopt;
        }
        return take(inputs);
    }
    std::string enter_password(const std::string& prompt) override {
        password_prompts.push_back(prompt);
        if (passwords.empty()) {
            ADD_FAILURE() << "unexpected password entry: " << prompt;
            return {};
        }
        return take(passwords);
    }
    bool start_program(const std::string& program, const std::vector<std::string>& arguments) override {
        started.emplace_back(program, arguments);
        return start_succeeds;
    }
    std::optional<std::string> password() override {
        if (open_passwords.empty()) {
            ADD_FAILURE() << "unexpected password question while opening";
            return std::nullopt;
        }
        return take(open_passwords);
    }
    // There is no queue for this question. Every call fails the test and returns nullopt.
    std::optional<std::string> input_version(const std::string&) override {
        ADD_FAILURE() << "unexpected version question";
        return std::nullopt;
    }

    std::vector<std::string> asked_texts() const {
        std::vector<std::string> texts;
        for (const Notice& n : asked) texts.push_back(n.text);
        return texts;
    }
    std::vector<std::string> told_texts() const {
        std::vector<std::string> texts;
        for (const Notice& n : told) texts.push_back(n.text);
        return texts;
    }

private:
    // Moves the front element out before popping it, so the value does not depend on the removed
    // element. Every caller checks for an empty queue first, because front() on an empty deque is
    // undefined.
    template <class T>
    static T take(std::deque<T>& queue) {
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

// The filter index defaults to 1 when a test does not pass one.
inline FileChoice chosen(const std::string& path, int filter = 1) { return FileChoice{path, filter}; }

}  // namespace vortan::test
