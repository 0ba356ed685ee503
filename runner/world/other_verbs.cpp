#include "runner/world/other_verbs.h"

#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/world/verb_support.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"

namespace vortan::runner {

namespace {

bool names_object(const Object& o, const std::string& command) {
    return (!o.name.empty() && contains_word(o.name, command)) || (!o.alias.empty() && contains_word(o.alias, command));
}

// The word by which the command names the object: its name, else its alias.
const std::string& naming_word(const Object& o, const std::string& command) {
    return (!o.name.empty() && contains_word(o.name, command)) ? o.name : o.alias;
}

bool names_character(const Adventure& adv, const std::string& command, size_t from = 0) {
    for (const Character& ch : adv.characters) {
        if (!ch.name.empty() && find_word(command, to_lower(ch.name), from) != std::string::npos) return true;
        if (!ch.descriptor.empty() && find_word(command, to_lower(ch.descriptor), from) != std::string::npos)
            return true;
    }
    return false;
}

std::string two_digits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The clock's date and time in short form: "12/12/2026", "10:05".
std::string short_date(const ClockReading& clock) {
    return two_digits(clock.day) + "/" + two_digits(clock.month) + "/" + std::to_string(clock.year);
}

std::string short_time(const ClockReading& clock) {
    const int seconds = clock.seconds_since_midnight;
    return two_digits(seconds / 3600 % 24) + ":" + two_digits(seconds / 60 % 60);
}

class OtherVerbs {
public:
    explicit OtherVerbs(EngineState& engine)
        : engine_(engine), adv_(engine.adv), turn_(engine.turn), command_(engine.turn.command),
          reply_(engine.turn.reply_text), subject_(adv_.pronouns[0]) {}

    void answer() {
        find_objects();
        // Things named but none of them here: the turn's own answer ("You
        // must be in the same room as ...", "What ...?") says it better than
        // a verb's reply about "that". Talking and giving still answer.
        if (main_ < 0 && !referred_.empty() && !word("ask") && !word("talk") && !word("give")) return;
        if (!instrument_phrase()) return;
        if (main_ >= 0 && !object_in_sight(adv_, main_)) {
            reply_ = subject_ + " can't see " + object_text_ + ".";
            if (!adv_.objects[static_cast<size_t>(main_)].seen)
                mark_standard_reply(turn_, StandardReply::kCannotSeeThat);
            return;
        }
        const std::string pending_before = turn_.pending_question;
        verb_table();
        // A verb that asked "... what?" and was then outdone by a later verb
        // leaves no question behind.
        if (question_.empty() || reply_ != question_) turn_.pending_question = pending_before;
    }

private:
    bool word(const char* w) const { return contains_word(w, command_); }

    size_t mention(int ob) const {
        const Object& o = adv_.objects[static_cast<size_t>(ob)];
        return find_word(command_, naming_word(o, command_));
    }

    std::string definite_name(int ob) const { return object_name(adv_, ob, NameMode::kDefinite); }

    // An object present and seen must pass the reference test (which asks
    // "Which ...?" for two alike); one elsewhere is referred to by its name.
    bool refers_to(int ob) {
        const Object& o = adv_.objects[static_cast<size_t>(ob)];
        if (!names_object(o, command_)) return false;
        if (o.seen && object_in_sight(adv_, ob)) return refers_to_object(engine_, ob);
        return true;
    }

    // The main object (mentioned first, here) and the instrument (mentioned later).
    void find_objects() {
        for (int ob = 0; ob < static_cast<int>(adv_.objects.size()); ++ob)
            if (refers_to(ob)) referred_.push_back(ob);
        int last_compared = -1;
        for (int ob : referred_) {
            if (main_ < 0) {
                if (object_in_sight(adv_, ob)) main_ = ob;
                continue;
            }
            last_compared = ob;
            const size_t at = mention(ob), main_at = mention(main_);
            if (at > main_at) {
                if (object_in_sight(adv_, ob)) instrument_ = ob;
            } else if (at < main_at && !equals_ignoring_case(naming_word(adv_.objects[static_cast<size_t>(ob)], command_),
                                                             naming_word(adv_.objects[static_cast<size_t>(main_)], command_))) {
                if (object_in_sight(adv_, main_)) instrument_ = main_;
                main_ = ob;
            }
        }
        if (instrument_ < 0 && last_compared != main_) instrument_ = last_compared;
        object_text_ = main_ >= 0 ? definite_name(main_) : "that";
    }

    void ask_with_what() {
        reply_ = "With what?";
        const size_t with = find_word(command_, "with");
        turn_.pending_question = command_.substr(0, std::min(command_.size(), with + 5));
    }

    // "... with the key", "... and the box"; false when that settled the reply.
    bool instrument_phrase() {
        if (referred_.size() >= 2 && instrument_ >= 0) {
            const Object& tool = adv_.objects[static_cast<size_t>(instrument_)];
            if (word("with")) {
                if (!object_in_sight(adv_, instrument_) && !tool.seen) {
                    ask_with_what();
                    return false;
                }
                if (!tool.is_static && tool.location != loc::kHeld) {
                    reply_ = subject_ + " don't have " + definite_name(instrument_) + ".";
                    return false;
                }
                suffix_ = " with " + definite_name(instrument_);
            } else if (word("and")) {
                suffix_ = " and " + definite_name(instrument_);
            }
        }
        if (!word("with") || !suffix_.empty()) return true;
        const size_t with = find_word(command_, "with");
        for (int ob : referred_) {
            const size_t at = mention(ob);
            if (at != std::string::npos && at > with) {
                reply_ = "I don't understand what you want me to do with " + definite_name(ob) + "!";
                mark_standard_reply(turn_, StandardReply::kNotUnderstoodWith);
                return false;
            }
        }
        // "talk with Hamish": the characters answer that.
        if (names_character(adv_, command_, with)) return true;
        ask_with_what();
        return false;
    }

    void cannot(const char* verb, bool verb_test = true) {
        const std::string text = subject_ + " can't " + verb + " " + object_text_ + suffix_ + ".";
        if (verb_test)
            verb_or_what(verb, text);
        else if (word(verb))
            reply_ = text;
    }

    void eat() {
        if (main_ < 0) {
            verb_or_what("eat", subject_ + " can't eat that.");
            return;
        }
        const Object& food = adv_.objects[static_cast<size_t>(main_)];
        if (!food.edible) {
            reply_ = subject_ + " can't eat " + object_text_ + ".";
        } else if (food.location != loc::kHeld) {
            reply_ = subject_ + " " + adv_.pronouns[4] + " not holding " + definite_name(main_) + "!";
        } else {
            reply_ = subject_ + " eat " + definite_name(main_) + ".  Not bad, but it could do with a pinch of salt!";
            place_object(adv_, engine_.changes, main_, loc::kHidden);
        }
    }

    void give() {
        if (names_character(adv_, command_)) return;  // the characters answer that
        for (int ob : referred_) {
            if (adv_.objects[static_cast<size_t>(ob)].location == loc::kHeld) {
                reply_ = "Give " + definite_name(ob) + " to who?";
                turn_.pending_question = command_;
                question_ = reply_;
                return;
            }
        }
        if (!referred_.empty()) {
            reply_ = subject_ + " don't have " + definite_name(referred_.front()) + "!";
            return;
        }
        reply_ = "Give what?";
        turn_.pending_question = command_;
        question_ = reply_;
    }

    void ask() {
        const bool asking = word("ask") || word("talk to");
        if (!asking) return;
        if (word("about")) {
            const size_t about = find_word(command_, "about");
            reply_ = cannot_talk_to_that(adv_);
            for (int ob : referred_)
                if (mention(ob) < about) reply_ = subject_ + " get no reply from " + definite_name(ob) + ".";
        } else if (!turn_.task_executed) {
            const int ob = main_ >= 0 ? main_ : referred_.empty() ? -1 : referred_.front();
            const std::string who = ob >= 0 ? adv_.objects[static_cast<size_t>(ob)].prefix + " " +
                                                  adv_.objects[static_cast<size_t>(ob)].name
                                            : "[character]";
            reply_ = "Use the format \"ask " + who + " about [subject]\"";
        }
    }

    void say() {
        if (!word("say")) return;
        int k = static_cast<int>(engine_.random() * 6);
        if (k < 0 || k > 5) k = 0;
        const std::string answers[6] = {
            "Gosh, that was very impressive.",
            "Not surprisingly, no-one takes any notice of " + adv_.pronouns[2] + ".",
            "Wow!  That achieved a lot.",
            "Uh huh, yes, very interesting.",
            "That's the most interesting thing I've ever heard!",
            "No-one listens to " + adv_.pronouns[1] + " rabblings.",
        };
        reply_ = answers[k];
    }

    void nothing_happens(const char* verb) {
        const std::string done = subject_ + " " + verb;
        verb_or_what(verb,
                     main_ >= 0 ? done + " " + object_text_ + suffix_ + ", but nothing happens."
                                : done + ", but nothing happens.",
                     StandardReply::kNothingHappens);
    }

    // A bare verb asks "<Whatword> what?"; with more words it gets `text`,
    // which may be a standard reply that a character named answers better.
    void verb_or_what(const std::string& verb, const std::string& text, StandardReply kind = StandardReply::kNone,
                      std::string whatword = {}) {
        switch (answer_verb(engine_, verb, text, std::move(whatword))) {
        case VerbAnswer::kAskedWhat: question_ = reply_; break;
        case VerbAnswer::kReplied:
            if (kind != StandardReply::kNone) mark_standard_reply(turn_, kind);
            break;
        case VerbAnswer::kNotThisVerb: break;
        }
    }

    void say_if(const char* verb, const std::string& text) {
        if (word(verb)) reply_ = text;
    }

    // Every verb that applies replaces the reply: the last one wins.
    void verb_table() {
        const std::string& subject = subject_;
        const std::string& object_word = adv_.pronouns[2];
        const std::string& possessive = adv_.pronouns[1];
        const std::string& X = object_text_;
        cannot("open", false);
        cannot("close", false);
        if (word("eat")) eat();
        say_if("drink", subject + " can't drink " + X + ".");
        if (word("give")) give();
        ask();
        // The words after "about" name the subject of a question, not verbs
        // to try: "ask Hamish about the lock" is no attempt to lock anything.
        if ((word("ask") || word("talk to")) && word("about")) return;
        if (word("talk") && reply_.empty()) reply_ = "No-one listens to " + possessive + " rabblings.";
        say();
        if (word("look") || (command_ == "l" && reply_.empty())) {
            reply_ = "Nothing special.";
            mark_standard_reply(turn_, StandardReply::kNothingSpecial);
        }
        cannot("clean");
        say_if("run", "Why would " + adv_.pronouns[5] + " want to run?");
        for (const char* verb : {"stop", "read", "wash", "cut"}) cannot(verb);
        say_if("kill", "Now that isn't very nice.");
        for (const char* verb : {"move", "lift", "light", "suck", "feel", "touch", "turn"}) cannot(verb);
        if (word("go") || word("enter")) reply_ = "Just a direction will do.";
        say_if("smell", capitalise(X) + " smells normal.");
        for (const char* verb : {"push", "pull", "press", "shake", "kick", "hit"}) nothing_happens(verb);
        cannot("clear", false);
        say_if("punch", "Who do you think you are, Grondak?");
        say_if("fight", "There is nothing worth fighting here.");
        say_if("jump", "Wheee-boinng.");
        for (const char* verb : {"unblock", "block", "unlock", "lock", "climb"}) cannot(verb);
        say_if("listen", subject + " hear nothing out of the ordinary.");
        say_if("shout", "Aaarrrrgggghhhhhh!");
        say_if("sing", subject + " sing a little song.");
        say_if("hum", subject + " hum a little tune.");
        say_if("dance", subject + " do a little dance.");
        say_if("whistle", subject + " whistle a little tune.");
        say_if("cry", "There's no need for that!");
        say_if("wait", "Time passes...");
        for (const char* verb : {"examine", "ex", "x"})
            verb_or_what(verb, "Nothing special.", StandardReply::kNothingSpecial, "Examine");
        verb_or_what("buy", "I don't think " + X + " is for sale.");
        verb_or_what("sell", "No-one is interested in buying " + X + ".");
        for (const char* verb : {"break", "destroy", "smash"})
            verb_or_what(verb, subject + " might need " + X + ".", StandardReply::kMightNeedIt);
        if (word("kiss")) {
            if (main_ >= 0) {
                reply_ = "I'm not sure " + X + " would appreciate that.";
            } else {
                reply_ = "I'm not sure it would appreciate that.";
                mark_standard_reply(turn_, StandardReply::kNotSureItWould);
            }
        }
        say_if("fly", subject + " can't fly.");
        say_if("feed", "There is nothing worth feeding here.");
        say_if("feel", subject + " feel nothing out of the ordinary.");
        say_if("please", adv_.pronouns[3] + " kindness gets " + object_word + " nowhere.");
        for (const char* verb : {"fix", "repair", "mend"})
            verb_or_what(verb, "I don't think " + adv_.pronouns[5] + " can " + verb + " " + X + suffix_ + ".");
        if (word("date")) reply_ = "The date is " + short_date(engine_.front.clock()) + ".";
        if (word("time")) reply_ = "The time is " + short_time(engine_.front.clock()) + ".";
        say_if("sleep", "Zzzzz.  Bored are you?");
        for (const char* verb : {"sit on", "sit in", "stand on", "stand in", "lie on", "lie in"})
            verb_or_what(verb, subject + " can't " + verb + " " + X + ".");
        say_if("xyzzy", "I'm sorry, but XYZZY doesn't do anything special in this game!");
    }

    EngineState& engine_;
    Adventure& adv_;
    TurnState& turn_;
    const std::string& command_;
    std::string& reply_;
    const std::string subject_;
    std::vector<int> referred_;
    int main_ = -1;
    int instrument_ = -1;
    std::string object_text_ = "that";
    std::string suffix_;
    std::string question_;  // the last "... what?" a verb asked
};

}  // namespace

std::string cannot_talk_to_that(const Adventure& adv) { return adv.pronouns[0] + " can't talk to that."; }

bool other_verbs_command(EngineState& engine) {
    OtherVerbs(engine).answer();
    return !engine.turn.reply_text.empty();
}

}  // namespace vortan::runner
