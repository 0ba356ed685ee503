/*
 * The Quiet Cave - TADS Source file
 * Created by VORTAN Adventure Generator v3.90
 */

/* Include standard adventure definitions */
#include <adv.t>


/* Define some global variables */
global: object
   verbose = true
   maxscore = 5
   score = 0
   turnsofar = 0
;


/* Introduction and start room for player */
init: function
{
   "\(The Quiet Cave\)\b";
   "You wake up.\nIt is cold.\b";
   setscore(0, 0);                   // set up the initial status line display
   Me.location := r0_DarkCav;
   r0_DarkCav.lookAround(true);     // show player where he is
   setdaemon(turncount, nil);
}

/* Define some generic functions */
darkTravel: function
{
   "You stumble around in the dark, and don't get anywhere. ";
}

scoreRank: function
{
   "In a total of "; say( global.turnsofar ); " turns, you have achieved a score of "; say( global.score ); " points out of a possible "; say( global.maxscore );
}

terminate: function
{
   "\bThanks for participating in \(The Quiet Cave!\)\n";
}

goToSleep: function
{
   "***\bYou wake up some time later, feeling refreshed. ";
}

numObj: basicNumObj
;

strObj: basicStrObj
;

Me: basicMe
;

version: object
   sdesc = "\(The Quiet Cave\)"
;


/* Define variables to store task status */
t0_opendoo: object 	// open door
   done = 0
;

t1_lightla: object 	// light lamp
   done = 0
;

t2_openche: object 	// open chest
   done = 0
;

t3_west: object 	// west
   done = 0
;

t4_pullche: object 	// pull chest
   done = 0
;

t5_intheca: object 	// in the cave push chest
   done = 0
;



/* Define the rooms */
r0_DarkCav: darkroom
   sdesc = "Dark Cave"
   ldesc = 
   {
      "A \"damp\" cave.";
      if ( t1_lightla.done = 1 )
      {
         "  Light shows paintings.";
      }
      else
      {
         "  Water drips.";
      }
   }
   north =
   {
      if ( t0_opendoo.done = 1 )
         return ( r1_GreatHa );
      else
         return ( r0_DarkCav.noexit );
   }
   east =
   {
      local dests := [ r2_Garden ];
      return ( dests[ rand( length( dests ) ) ] );
   }
   up = r1_GreatHa
;

r1_GreatHa: room
   sdesc = "Great Hall"
   ldesc = 
   {
      "Banners hang here.";
      if ( t2_openche.done = 1 )
      {
         "  The chest gapes.";
      }
      else if ( t0_opendoo.done = 1 )
      {
         "  The door stands open.";
      }
   }
   south = r0_DarkCav
   verWest =
   {
      if ( t3_west.done = 1 ) { ""; }
   }
   west =
   {
      "You squeeze west.";
      t3_west.done := 1;
   }
;

r2_Garden: room
   sdesc = "Garden"
   ldesc = 
   {
      "Flowers grow.";
   }
   down =
   {
      local dests := [ r2_Garden ];
      if ( t1_lightla.done = 1 )
         return ( dests[ rand( length( dests ) ) ] );
      else
         return ( r2_Garden.noexit );
   }
   in =
   {
      if ( t0_opendoo.done = 0 )
         return ( r1_GreatHa );
      else
         return ( r2_Garden.noexit );
   }
   out =
   {
      // the room group Nowhere holds no room
      return ( r2_Garden.noexit );
   }
;



/* Define the objects */
o0_lamp: item, lightsource
   noun = 'lamp'
   sdesc = " lamp"
   ldesc = "A brass lamp."
   location = Me
   islit = true
;

o1_chest: decoration, qcontainer, openable, chairitem
   noun = 'chest'
   sdesc = "old chest"
   ldesc = 
   {
      if ( t2_openche.done = 0 )
      {
          "A heavy chest.";
      }
      else
      {
         "The chest is empty.";
      }
   }
   location = r0_DarkCav
   isopen = nil
   verDoOpen ( actor ) = 
   {
      if ( t2_openche.done = 1 ) { "Done."; }
   }
   doOpen ( actor ) = 
   {
      "You open the chest.";
      t2_openche.done := 1;
   }
   verDoPull ( actor ) = 
   {
   }
   doPull ( actor ) = 
   {
      "It will not move.";
      t4_pullche.done := 1;
   }
   verDoPush ( actor ) = 
   {
   }
   doPush ( actor ) = 
   {
      "It will not move.";
      t4_pullche.done := 1;
   }
;

o2_coins: item
   noun = 'coins'
   sdesc = " coins"
   ldesc = "Gold coins."
   location = o1_chest
   isplural = true
;

o3_scroll: item, readable
   noun = 'scroll'
   sdesc = " scroll"
   ldesc = "A rolled scroll."
   readdesc = "Beware!
"
   location = r2_Garden
;

o4_cloak: clothingItem
   noun = 'cloak' 'cape'
   sdesc = " cloak"
   ldesc = "A velvet cloak."
   location = Me
   isworn = true
;

o5_bread: item, surface, readable, fooditem
   noun = 'bread'
   sdesc = " bread"
   ldesc = ""
   readdesc = ""
   location = nil
;



/* Define the characters */
c0_Mara: Actor
   noun = 'Mara' 'hermit'
   sdesc = "the hermit"
   thedesc = "Mara"
   adesc = "Mara"
   ldesc = "She smiles."
   location = r1_GreatHa
;

c1_Ghost: Actor
   noun = 'Ghost' 'a' 'pale ghost'
   sdesc = "a pale ghost"
   thedesc = "Ghost"
   adesc = "Ghost"
   ldesc = ""
;



/* The pardon function is called any time the player enters a blank line */
replace pardon: function
{
  "Pardon?";
}
